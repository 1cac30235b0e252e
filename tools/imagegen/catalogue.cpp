#include "catalogue.h"

#include "drawkit.h"

#include <QHash>

QString withSuffix(const QString& name, const QString& suffix)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

// The cursor shown over a place that refuses the pending action: the normal
// picture faded, with a stop sign.
static Draw stopped(const Draw& base)
{
    return [base](QPainter& p) {
        p.save();
        p.setOpacity(0.5);
        base(p);
        p.restore();
        Kit::stopBadge(p, QPointF(24, 24), 7.5);
    };
}

// The cursor for a copy that cannot be dropped here: the copy picture faded
// and crossed out.
static Draw banned(const Draw& base)
{
    return [base](QPainter& p) {
        p.save();
        p.setOpacity(0.5);
        base(p);
        p.restore();
        Kit::banBadge(p, QPointF(23.5, 23.5), 7.5);
    };
}

QVector<Picture> catalogue()
{
    QVector<Picture> all;
    all += splashPictures();
    all += palettePictures();
    all += commandPictures();

    QHash<QString, Draw> byName;
    for (const Picture& picture : all)
        byName.insert(picture.name, picture.draw);

    // The cursor of a palette button that cannot be dropped at the place
    // under the mouse is the button's picture with "_stop" before ".png";
    // the same holds for a few other cursors.
    static const char* const stopBases[] = {
        "tb_connector_32x32.png", "tb_branch_32x32.png", "tb_switch_32x32.png", "tb_rect_32x32.png",
        "tb_concurrent_processes_32x32.png", "tb_concurrent_process_32x32.png", "tb_switch_loop_32x32.png",
        "tb_strict_for_loop_32x32.png", "tb_simple_loop_32x32.png", "tb_fork_32x32.png",
        "tb_interaction_32x32.png", "tb_input_32x32.png", "tb_output_32x32.png",
        "tb_strict_deadline_32x32.png", "tb_parametrs_32x32.png", "tb_shelf_32x32.png",
        "tb_comment_label_32x32.png", "tb_label_32x32.png", "tb_start_32x32.png", "tb_pause_32x32.png",
        "tb_insertion_32x32.png", "tb_comment_32x32.png", "tb_divergence_32x32.png",
        "tb_convergence_32x32.png", "tb_triple_shelf_32x32.png", "tb_for_loop_32x32.png",
        "tb_deadline_32x32.png", "tb_holder_32x32.png", "tb_parse_32x32.png", "tb_gathering_32x32.png",
        "tb_function_32x32.png", "gx_switch_route_32x32.png", "gx_branch_finish_32x32.png"};
    for (const char* base : stopBases) {
        const QString name = QString::fromLatin1(base);
        if (!byName.contains(name))
            qFatal("imagegen: no picture %s to derive from", base);
        all.append({withSuffix(name, QStringLiteral("_stop")), QSize(32, 32), stopped(byName.value(name))});
    }

    static const char* const banPairs[][2] = {
        {"gx_blockV_copy_32x32.png", "gx_blockV_copy_ban_32x32.png"},
        {"gx_blockL_copy_32x32.png", "gx_blockL_copy_ban_32x32.png"},
        {"gx_blockR_copy_32x32.png", "gx_blockR_copy_ban_32x32.png"},
        {"gx_branch_copy_32x32.png", "gx_branch_ban_32x32.png"}};
    for (const auto& pair : banPairs) {
        if (!byName.contains(QString::fromLatin1(pair[0])))
            qFatal("imagegen: no picture %s to derive from", pair[0]);
        const Draw base = byName.value(QString::fromLatin1(pair[0]));
        all.append({QString::fromLatin1(pair[1]), QSize(32, 32), banned(base)});
    }
    return all;
}
