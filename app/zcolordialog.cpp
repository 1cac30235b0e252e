/*
 * Keeps the program's 48 standard colours in a table and installs them into QColorDialog's shared
 * standard colours on construction. Colour choice goes through one static answerer: while it holds
 * a function, getColor returns that function's answer instead of opening the dialog.
 */
#include "app/zcolordialog.h"

#include <utility>

namespace {

const int standardColours[48][3] = {
    {255, 255, 255}, {191, 191, 191}, {127, 127, 127}, {89, 89, 89},    {0, 0, 0},
    {192, 0, 0},     {238, 236, 225}, {221, 217, 195}, {196, 189, 151}, {147, 137, 83},
    {73, 68, 41},    {255, 0, 0},     {149, 179, 215}, {84, 141, 212},  {79, 129, 189},
    {54, 96, 146},   {36, 64, 97},    {255, 255, 0},   {229, 185, 183}, {217, 150, 148},
    {192, 80, 77},   {149, 55, 52},   {99, 36, 35},    {146, 208, 80},  {215, 237, 188},
    {195, 214, 155}, {155, 187, 89},  {118, 146, 60},  {79, 97, 40},    {0, 176, 80},
    {204, 193, 217}, {178, 161, 199}, {128, 100, 162}, {95, 73, 122},   {63, 49, 81},
    {0, 176, 240},   {183, 221, 232}, {146, 205, 220}, {75, 172, 198},  {49, 133, 155},
    {32, 88, 103},   {0, 112, 192},   {251, 213, 181}, {250, 192, 143}, {247, 150, 70},
    {255, 192, 0},   {151, 72, 6},    {112, 48, 160}};

ZColorDialog::Answerer& answerer()
{
    // The answerer is built on first use and shared by every call. It starts empty, so getColor
    // opens the real dialog until setAnswerer installs one.
    static ZColorDialog::Answerer instance;
    return instance;
}

} // namespace

ZColorDialog::ZColorDialog(QWidget* parent)
    : QColorDialog(parent)
{
    setOption(QColorDialog::ShowAlphaChannel, true);
    for (int i = 0; i < 48; ++i)
        QColorDialog::setStandardColor(i, standardColorAt(i));
}

QColor ZColorDialog::standardColorAt(int index)
{
    // An index outside 0 to 47 gives an invalid QColor, the same value getColor uses for
    // cancelled.
    if (index < 0 || index >= 48)
        return QColor();
    const int* c = standardColours[index];
    return QColor(c[0], c[1], c[2], 255);
}

QColor ZColorDialog::getColor(const QColor& initial, QWidget* parent, const QString& title,
                              QColorDialog::ColorDialogOptions options)
{
    if (answerer())
        return answerer()(initial);
    return QColorDialog::getColor(initial, parent, title, options);
}

ZColorDialog::Answerer ZColorDialog::setAnswerer(Answerer replacement)
{
    return std::exchange(answerer(), std::move(replacement));
}
