#pragma once

#include "model/defs.h"

#include <QEventLoop>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The start screen: the product picture, the version line, a seconds counter
// and, on the very first start, the choice of the interface language.
class Splash : public QWidget
{
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);
    ~Splash() override;

    bool isExit = false;
    QEventLoop loop;
    int seconds = 0;

    void hideButtons();

public slots:
    void retranslate(Defs::Lang _lang);
    void setRus();
    void setEng();
    void setExit();
    void updateClock();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* labelImg;
    QLabel* labelSplash;
    QPushButton* btnRus;
    QPushButton* btnEng;
    QPushButton* btnExit;
    QLabel* labelClock;
    QTimer* timer;
};
