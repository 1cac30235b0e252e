/*
 * Maps each XML item name to a maker that builds a new, parentless element of the matching class,
 * in one table built on first use. createObject looks the name up and calls its maker, and
 * factoryItemNames lists the table's keys. The makeAs makers build a left-side class and then
 * overwrite its id, so the right-side deadline icons share the left-side classes' code.
 */
#include "elements/elementfactory.h"

#include "elements/z_action.h"
#include "elements/z_begin.h"
#include "elements/z_comments.h"
#include "elements/z_connectors.h"
#include "elements/z_deadlines.h"
#include "elements/z_forloop.h"
#include "elements/z_joins.h"
#include "elements/z_multitext.h"
#include "elements/z_parallel.h"
#include "elements/z_pause.h"
#include "elements/z_ppdivergent.h"
#include "elements/z_question.h"
#include "elements/z_sideicons.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QHash>
#include <functional>

namespace {

using Maker = std::function<ZPrimaObject*()>;

// A maker that constructs T with a null parent and keeps the id that T's constructor sets.
template <class T>
Maker make()
{
    return [] { return new T(nullptr); };
}

// Builds T but replaces its id with id, captured by value: right_upper makes a Z_LeftUpper that
// reports idRightUpper.
template <class T>
Maker makeAs(Defs::DRIdents id)
{
    return [id] {
        T* element = new T(nullptr);
        element->setID(id);
        return element;
    };
}

// A function-local static, so the table is built once, on the first call, and is shared by lookup
// and listing.
const QHash<QString, Maker>& makers()
{
    // Both f_line and vline make a Z_VLine, and nothing records which of the two names built an
    // element.
    static const QHash<QString, Maker> table = {
        {QStringLiteral("action"), make<Z_Action>()},
        {QStringLiteral("function"), make<Z_Function>()},
        {QStringLiteral("parse"), make<Z_Parse>()},
        {QStringLiteral("gathering"), make<Z_Gathering>()},
        {QStringLiteral("silhouette_up"), make<Z_SilhouetteUp>()},
        {QStringLiteral("silhouette_down"), make<Z_SilhouetteDown>()},
        {QStringLiteral("connector_up"), make<Z_ConnectorUp>()},
        {QStringLiteral("connector_down"), make<Z_ConnectorDown>()},
        {QStringLiteral("begin"), make<Z_Begin>()},
        {QStringLiteral("end"), make<Z_End>()},
        {QStringLiteral("comment"), make<Z_Comment>()},
        {QStringLiteral("comment_left"), make<Z_CommentLeft>()},
        {QStringLiteral("comment_right"), make<Z_CommentRight>()},
        {QStringLiteral("param"), make<Z_Param>()},
        {QStringLiteral("impact"), make<Z_Impact>()},
        {QStringLiteral("synchro"), make<Z_Synchro>()},
        {QStringLiteral("wait"), make<Z_Wait>()},
        {QStringLiteral("start_timer"), make<Z_Timer>()},
        {QStringLiteral("variant_one"), make<Z_VariantOne>()},
        {QStringLiteral("for"), make<Z_Forstart>()},
        {QStringLiteral("for_end"), make<Z_Forend>()},
        {QStringLiteral("f_line"), make<Z_VLine>()},
        {QStringLiteral("shelf"), make<Z_Shelf>()},
        {QStringLiteral("shelf3"), make<Z_Shelf3>()},
        {QStringLiteral("vline"), make<Z_VLine>()},
        {QStringLiteral("rcollector"), make<Z_RCollector>()},
        {QStringLiteral("lcollector"), make<Z_LCollector>()},
        {QStringLiteral("down_collector"), make<Z_DownCollector>()},
        {QStringLiteral("vprimary"), make<Z_VPrimary>()},
        {QStringLiteral("vterminator"), make<Z_VTerminator>()},
        {QStringLiteral("question"), make<Z_Question>()},
        {QStringLiteral("arrow_emitter"), make<Z_UpCollector>()},
        {QStringLiteral("choice"), make<Z_Choice>()},
        {QStringLiteral("choice_emitter"), make<Z_ChoiceEmitter>()},
        {QStringLiteral("address"), make<Z_Address>()},
        {QStringLiteral("name_branch"), make<Z_NameBranch>()},
        {QStringLiteral("variant"), make<Z_Variant>()},
        {QStringLiteral("left_upper"), make<Z_LeftUpper>()},
        {QStringLiteral("left_downer"), make<Z_LeftDowner>()},
        {QStringLiteral("right_upper"), makeAs<Z_LeftUpper>(Defs::idRightUpper)},
        {QStringLiteral("right_downer"), makeAs<Z_LeftDowner>(Defs::idRightDowner)},
        {QStringLiteral("pause"), make<Z_Pause>()},
        {QStringLiteral("para_vprimary"), make<Z_ParaVPrimary>()},
        {QStringLiteral("para_vterminator"), make<Z_ParaVTerminator>()},
        {QStringLiteral("para_emitter"), make<Z_ParaEmitter>()},
        {QStringLiteral("para_collector"), make<Z_ParaCollector>()},
        {QStringLiteral("para_process"), make<Z_ParallelProccess>()},
        {QStringLiteral("ppdivergent"), make<Z_PPDivergent>()},
        {QStringLiteral("ppconvergent"), make<Z_PPConvergent>()},
        {QStringLiteral("comment_label"), make<Z_CommentLabel>()},
        {QStringLiteral("label"), make<Z_Label>()},
        {QStringLiteral("interval_up"), make<Z_IntervalUp>()},
        {QStringLiteral("interval_down"), make<Z_IntervalDown>()},
        {QStringLiteral("output"), make<Z_Output>()},
        {QStringLiteral("input"), make<Z_Input>()},
        {QStringLiteral("insertion"), make<Z_Insertion>()},
    };
    return table;
}

} // namespace

ZPrimaObject* createObject(const QString& itemName)
{
    // constFind is used rather than operator[], which on a const hash yields a default, empty
    // Maker; calling that empty std::function would throw bad_function_call.
    const auto found = makers().constFind(itemName);
    if (found == makers().constEnd()) {
        // The readers check names before they ask; this is only the guard.
        report(QStringLiteral("XMLHandler::createObject"), QStringLiteral("Unknow tagName!"));
        // Null reaches the caller after the report, so every caller must check it.
        return nullptr;
    }
    // Calls the maker; the caller owns the result, which has no parent.
    return found.value()();
}

QStringList factoryItemNames()
{
    // The keys come in the hash's order, which is unspecified.
    return makers().keys();
}
