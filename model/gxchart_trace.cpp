#include "model/gxchart.h"

#include "model/grabber.h"
#include "model/gxrep.h"
#include "model/modelshell.h"
#include "model/report.h"
#include "model/z_objectvertical.h"

#include <QPointer>

namespace {

// The icon, its attachment and the attachment's own one on each side: the
// trace paints and restores two levels out.
QList<Z_Object*> withAttachments(Z_ObjectVertical* icon)
{
    QList<Z_Object*> result{icon};
    if (Z_Object* left = icon->leftObjL()) {
        result << left;
        if (Z_Object* outer = left->leftObjL())
            result << outer;
    }
    if (Z_Object* right = icon->rightObjR()) {
        result << right;
        if (Z_Object* outer = right->rightObjR())
            result << outer;
    }
    return result;
}

void tell(const QString& text)
{
    report(GXChart::tr("Tarvix"), text, ReportKind::Information, QMessageBox::Ok);
}

void appendEntry(Z_ObjectVertical* icon)
{
    const QString text = icon->traceText();
    if (ModelShell* shell = ModelShell::instance())
        shell->appendTraceText(text);
}

} // namespace

void GXChart::paintAllWhite()
{
    for (Z_ObjectVertical* icon : qAsConst(listObjV)) {
        if (!icon)
            continue;
        for (Z_Object* object : withAttachments(icon))
            object->showBrushColor(Qt::white);
    }
}

void GXChart::restoreColors()
{
    for (Z_ObjectVertical* icon : qAsConst(listObjV)) {
        if (!icon)
            continue;
        for (Z_Object* object : withAttachments(icon))
            object->setBrushColor(object->brushColorText);
    }
}

void GXChart::traceStep(Z_ObjectVertical* object)
{
    if (object) {
        appendEntry(object);
        return;
    }

    Grabber* grabber = rep() ? rep()->grabber() : nullptr;
    Z_Object* selected = grabber ? grabber->zObject() : nullptr;
    if (!selected) {
        tell(tr("Not found selected object."));
        return;
    }
    auto* icon = qobject_cast<Z_ObjectVertical*>(selected);
    if (!icon || selected->kindObject() != 1) {
        tell(tr("Not found vertical object."));
        return;
    }

    // A decision may wait for the user while the event loop runs; the chart
    // or its repository may be gone when it returns.
    QPointer<GXChart> self(this);
    QPointer<Z_ObjectVertical> asked(icon);
    m_traceStepAbandoned = false;
    QPointer<Z_ObjectVertical> next = icon->traceNext();
    // An icon deleted while it waited for the user ends the step quietly.
    if (!self || m_traceStepAbandoned || !asked)
        return;
    if (!next) {
        tell(tr("Trace complete."));
        return;
    }
    grabber = rep() ? rep()->grabber() : nullptr;
    if (!grabber)
        return;
    grabber->attachZObject(next, true);
    if (next)
        appendEntry(next);
}
