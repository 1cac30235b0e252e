#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

using Draw = std::function<void(QPainter&)>;

// One built-in picture: its path below the images folder, its size and how
// to draw it on a transparent canvas of that size.
struct Picture {
    QString name;
    QSize size;
    Draw draw;
};

// Every picture the program loads, in a stable order.
QVector<Picture> catalogue();

// The families the catalogue is assembled from.
QVector<Picture> palettePictures();
QVector<Picture> commandPictures();
QVector<Picture> splashPictures();

// "tb_fork_32x32.png" -> "tb_fork_32x32_stop.png"
QString withSuffix(const QString& name, const QString& suffix);
