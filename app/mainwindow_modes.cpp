// The interaction mode of the current repository: its derivation from the
// clipboard, the charts and the selection, the status text and the cursor
// picture beside the mouse.
#include "app/mainwindow.h"

#include "model/grabber.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/zdot.h"
#include "view/viewer.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The fragment types in the order they are asked; a later present type wins.
struct FragmentMode {
    const char* mime;
    Defs::RepMode mode;
};

// The loop in setRepMode does not stop at the first match, so a clipboard holding both
// "text/gx-lcomment" and "text/gx-schema" ends in rmPasteNewChart.
const FragmentMode fragmentModes[] = {
    {"text/gx-lsynchro1", Defs::rmSearchDotForLeft},
    {"text/gx-lsynchro2", Defs::rmSearchDotForLeft},
    {"text/gx-limpact1", Defs::rmSearchDotForLeft},
    {"text/gx-limpact2", Defs::rmSearchDotForLeft},
    {"text/gx-lcomment", Defs::rmSearchDotForLeft},
    {"text/gx-rcomment", Defs::rmSearchDotForRight},
    {"text/gx-rwait", Defs::rmSearchDotForRight},
    {"text/gx-rparam1", Defs::rmSearchDotForRight},
    {"text/gx-rparam2", Defs::rmSearchDotForRight},
    {"text/gx-vcomment", Defs::rmSearchDotForBlock},
    {"text/gx-vblock", Defs::rmSearchDotForBlock},
    {"text/gx-variant", Defs::rmSearchDotForVariant},
    {"text/gx-branch", Defs::rmSearchDotForBranch},
    {"text/gx-connector", Defs::rmSearchDotForBranch},
    {"text/gx-linepp", Defs::rmSearchDotForThread},
    {"text/gx-schema", Defs::rmPasteNewChart},
};

// The picture of each block button 2 to 32, without its size suffix.
const char* const buttonPictures[] = {
    "tb_connector", "tb_branch", "tb_switch", "tb_rect", "tb_concurrent_processes",
    "tb_concurrent_process", "tb_switch_loop", "tb_strict_for_loop", "tb_simple_loop", "tb_fork",
    "tb_interaction", "tb_input", "tb_output", "tb_strict_deadline", "tb_parametrs", "tb_shelf",
    "tb_comment_label", "tb_label", "tb_start", "tb_pause", "tb_insertion", "tb_comment",
    "tb_divergence", "tb_convergence", "tb_triple_shelf", "tb_for_loop", "tb_deadline",
    "tb_holder", "tb_parse", "tb_gathering", "tb_function",
};

// Unknown modes give an empty string; rmInsertNewChart and rmPasteNewChart share one text.
QString statusText(int mode)
{
    switch (mode) {
    case Defs::rmNoData: return MainWindow::tr(" No data ");
    case Defs::rmNoCharts: return MainWindow::tr(" No charts ");
    case Defs::rmNotSelected: return MainWindow::tr(" Not selected ");
    case Defs::rmBlock: return MainWindow::tr(" Block ");
    case Defs::rmSelectionDot: return MainWindow::tr(" Selection dot ");
    case Defs::rmText: return MainWindow::tr(" Text ");
    case Defs::rmInsertNewChart: return MainWindow::tr(" Insert new chart ");
    case Defs::rmCreateNewChart: return MainWindow::tr(" Create new chart. KEY. ");
    case Defs::rmSearchDot: return MainWindow::tr(" Search dot ");
    case Defs::rmSearchDotForBlock: return MainWindow::tr(" Search dot for block ");
    case Defs::rmSearchDotForLeft: return MainWindow::tr(" Search dot for left ");
    case Defs::rmSearchDotForRight: return MainWindow::tr(" Search dot for right ");
    case Defs::rmSearchDotForThread: return MainWindow::tr(" Search dot for insert thread ");
    case Defs::rmSearchDotForVariant: return MainWindow::tr(" Search dot for insert variant ");
    case Defs::rmSearchDotForBranch: return MainWindow::tr(" Search dot for insert branch ");
    case Defs::rmPasteNewChart: return MainWindow::tr(" Insert new chart ");
    case Defs::rmInsert: return MainWindow::tr(" Insert ");
    case Defs::rmRouteBreak: return MainWindow::tr(" Specify dot route break ");
    // Shown untranslated in every language.
    case Defs::rmRouteLink: return QStringLiteral(" Specify dot route link ");
    case Defs::rmFindBranch: return MainWindow::tr(" Find branch ");
    case Defs::rmTrace: return MainWindow::tr(" Trace ");
    case Defs::rmSupport: return MainWindow::tr(" Support ");
    default: return QString();
    }
}

} // namespace

// Resolves rmActual into a concrete mode, stores it in the repository, then updates the status
// text, the cursor picture and the buttons; the second argument is ignored. Without both a current
// view and its viewer nothing changes, not even the label.
void MainWindow::setRepMode(Defs::RepMode mode, int)
{
    Viewer* view = curViewer();
    if (!curView() || !view)
        return;
    // Cleared first, so that only the search modes below put a picture back.
    view->cursorLabel->clear();
    QString path;

    enableAllCharts();

    GXRep* rep = view->rep();
    // Without a repository the window shows " No data " and no block button stays current.
    if (!rep) {
        report(QStringLiteral("setActualRepMode"), QStringLiteral("NO actual REP"));
        repModeLabel->setText(statusText(Defs::rmNoData));
        m_curIdButton = -1;
        checkButtons();
        return;
    }

    if (mode == Defs::rmActual) {
        // The clipboard wins over the repository's own state; without a fragment, an empty chart
        // list comes before the selection.
        if (isClipboardChartFragment()) {
            for (const FragmentMode& entry : fragmentModes) {
                if (m_clipboardFormats.contains(QLatin1String(entry.mime)))
                    mode = entry.mode;
            }
        } else if (rep->charts().isEmpty()) {
            mode = Defs::rmNoCharts;
        } else {
            // Block mode only when the grabber holds an object; a repository with charts but no
            // selection is rmNotSelected.
            mode = rep->grabber() && rep->grabber()->zObject() ? Defs::rmBlock : Defs::rmNotSelected;
        }
    }

    // Stored before the switch because modeCursorIcon reads the mode back through the current
    // repository, not from its argument.
    rep->setMode(mode);

    switch (mode) {
    case Defs::rmNoData:
    case Defs::rmNoCharts:
    case Defs::rmTrace:
        repModeLabel->setText(statusText(mode));
        // These modes leave no current block button; rmSearchDot later needs one to find its
        // picture.
        m_curIdButton = -1;
        break;
    case Defs::rmNotSelected:
        // Leaving the selection also stops any route link search in progress.
        routeLink.searchOn = false;
        repModeLabel->setText(statusText(mode));
        break;
    case Defs::rmBlock:
    case Defs::rmSelectionDot:
    case Defs::rmText:
    case Defs::rmCreateNewChart:
    case Defs::rmInsert:
    case Defs::rmRouteBreak:
    case Defs::rmRouteLink:
    case Defs::rmFindBranch:
    case Defs::rmSupport:
        repModeLabel->setText(statusText(mode));
        break;
    case Defs::rmInsertNewChart:
    case Defs::rmSearchDot:
    case Defs::rmSearchDotForBlock:
    case Defs::rmSearchDotForLeft:
    case Defs::rmSearchDotForRight:
    case Defs::rmSearchDotForThread:
    case Defs::rmSearchDotForVariant:
    case Defs::rmSearchDotForBranch:
    case Defs::rmPasteNewChart:
        repModeLabel->setText(statusText(mode));
        // With accept 0 and no dot each mode gives its refusing picture, e.g. rmSearchDotForLeft
        // gives gx_blockL_copy_ban_32x32.png.
        path = modeCursorIcon(0, nullptr);
        // Every resource path is longer than six characters, while the markers "AAA", "BBB", "NO
        // REP" (six) and the empty string are not, so those clear the cursor.
        if (path.size() > 6)
            view->cursorLabel->setPixmap(QPixmap(path));
        else
            view->cursorLabel->clear();
        break;
    default:
        report(QStringLiteral("setRepMode"), QStringLiteral("UNKNOW MODE"), ReportKind::Information,
               QMessageBox::Ok, QMessageBox::NoButton, this);
        break;
    }

    checkButtons();
}

// Returns a resource path for the mode's cursor, or a short marker when there is none; accept
// chooses between the allowed and the refused picture.
QString MainWindow::modeCursorIcon(int accept, ZDot* dot) const
{
    GXRep* rep = curRep();
    if (!rep)
        return QStringLiteral("NO REP");
    const int mode = rep->mode();
    // The range test relies on the enum order: every mode from rmInsertNewChart to rmRouteLink is
    // handled below, and everything outside gives "AAA".
    if (mode < Defs::rmInsertNewChart || mode > Defs::rmRouteLink)
        return QStringLiteral("AAA");

    const auto pick = [accept](const char* yes, const char* no) {
        return QString::fromLatin1(accept ? yes : no);
    };
    switch (mode) {
    case Defs::rmInsertNewChart:
    case Defs::rmPasteNewChart:
        return QStringLiteral(":/images/tb_create_chart_32x32.png");
    case Defs::rmSearchDot: {
        // As unsigned, the -1 set when no button is current becomes huge and fails the range test;
        // button 5 maps to buttonPictures[3], "tb_rect".
        const unsigned button = unsigned(m_curIdButton);
        if (button < 2 || button > 32)
            return QStringLiteral("BBB");
        const QString picture = QString::fromLatin1(buttonPictures[button - 2]);
        // A refused drop adds "_stop", e.g. ":/images/tb_rect_32x32_stop.png".
        return accept ? QStringLiteral(":/images/%1_32x32.png").arg(picture)
                      : QStringLiteral(":/images/%1_32x32_stop.png").arg(picture);
    }
    case Defs::rmSearchDotForBlock:
        return pick(":/images/gx_blockV_copy_32x32.png", ":/images/gx_blockV_copy_ban_32x32.png");
    case Defs::rmSearchDotForLeft:
        return pick(":/images/gx_blockL_copy_32x32.png", ":/images/gx_blockL_copy_ban_32x32.png");
    case Defs::rmSearchDotForRight:
        return pick(":/images/gx_blockR_copy_32x32.png", ":/images/gx_blockR_copy_ban_32x32.png");
    case Defs::rmSearchDotForThread:
        return pick(":/images/tb_concurrent_process_32x32.png",
                    ":/images/tb_concurrent_process_32x32_stop.png");
    case Defs::rmSearchDotForVariant:
        return pick(":/images/tb_holder_32x32.png", ":/images/tb_holder_32x32_stop.png");
    case Defs::rmSearchDotForBranch:
        return pick(":/images/gx_branch_copy_32x32.png", ":/images/gx_branch_ban_32x32.png");
    case Defs::rmRouteBreak:
        // Refused route breaks give an empty string, so setRepMode shows no picture.
        return pick(":/images/gx_switch_route_32x32.png", "");
    case Defs::rmRouteLink:
        // Accepted only when there is no dot or the dot's role is not 1; every other case shows
        // the stop picture.
        if (accept && !(dot && dot->role() == 1))
            return QStringLiteral(":/images/gx_switch_route_32x32.png");
        return QStringLiteral(":/images/gx_switch_route_32x32_stop.png");
    case Defs::rmInsert:
        return QString();
    default:
        return QStringLiteral("AAA");
    }
}
