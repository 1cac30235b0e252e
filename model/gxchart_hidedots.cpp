// Hiding every dot of a chart ends all offers at once.
#include "model/gxchart.h"

#include "model/zdot.h"

void GXChart::trackDot(ZDot* dot)
{
    m_unrestedDots.append(dot);
}

void GXChart::hideDots()
{
    listShownDots.clear();
    currentDotIndex = 0;
    // Every dot that left its rest was listed when it did: the others need
    // nothing, and a chart beside large ones costs no more than it shows.
    const QList<QPointer<ZDot>> dots = m_unrestedDots;
    m_unrestedDots.clear();
    for (const QPointer<ZDot>& dot : dots) {
        if (dot && dot->trackedBy() == this)
            dot->putToRest();
    }
    ZDot::restUnplaced(this);
}
