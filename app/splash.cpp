/*
 * Builds the start screen: a frameless 600 by 400 window with the product picture, a white version
 * line, a seconds counter and three buttons. On a first start the language buttons and Exit stay
 * visible while Startup::run waits in loop. Choosing a language, choosing Exit or closing the
 * window ends that wait with exit(0), and isExit tells the caller which happened. The timer raises
 * seconds once a second, and the caller reads it to keep the screen up for two seconds.
 */
#include "app/splash.h"

#include "app/appinfo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {
const QString rusPicture = QStringLiteral(":/images/tarvix_splash_rus.png");
const QString engPicture = QStringLiteral(":/images/tarvix_splash_eng.png");

QString russianText()
{
    // The translation is looked up on every call, so the text follows whatever translation is
    // installed at that moment.
    return QCoreApplication::translate("Splash", "Russian", "splash");
}
} // namespace

Splash::Splash(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Splash"));
    resize(600, 400);
    setWindowTitle(QStringLiteral("Splash"));

    labelImg = new QLabel(this);
    labelImg->setObjectName(QStringLiteral("labelImg"));
    labelImg->setGeometry(0, 0, 600, 400);
    // The screen starts with the Russian picture, and retranslate swaps it for the picture of the
    // chosen language.
    labelImg->setPixmap(QPixmap(rusPicture));

    labelSplash = new QLabel(this);
    labelSplash->setObjectName(QStringLiteral("labelSplash"));
    labelSplash->setGeometry(20, 10, 561, 16);
    labelSplash->setText(QStringLiteral("TextLabel"));

    btnRus = new QPushButton(this);
    btnRus->setObjectName(QStringLiteral("btnRus"));
    btnRus->setGeometry(30, 350, 75, 23);
    btnRus->setText(russianText());

    btnEng = new QPushButton(this);
    btnEng->setObjectName(QStringLiteral("btnEng"));
    btnEng->setGeometry(110, 350, 75, 23);
    btnEng->setText(QStringLiteral("English"));

    btnExit = new QPushButton(this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setGeometry(200, 350, 75, 23);
    btnExit->setText(QStringLiteral("Exit"));

    labelClock = new QLabel(this);
    labelClock->setObjectName(QStringLiteral("labelClock"));
    labelClock->setGeometry(505, 10, 71, 20);
    labelClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelClock->setMidLineWidth(0);

    setWindowFlags(Qt::FramelessWindowHint);

    connect(btnRus, SIGNAL(clicked()), this, SLOT(setRus()));
    connect(btnEng, SIGNAL(clicked()), this, SLOT(setEng()));
    connect(btnExit, SIGNAL(clicked()), this, SLOT(setExit()));

    // The counter starts at zero and is shown at once, before the first tick.
    seconds = 0;
    labelClock->setText(QString::number(seconds));

    timer = new QTimer(this);
    // Each tick counts a whole second towards the two the start screen stays up.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, SIGNAL(timeout()), this, SLOT(updateClock()));
    timer->start(1000);
}

Splash::~Splash()
{
    // The timer is a child of the splash, so deleting it here also takes it out of the children
    // that QWidget would delete later.
    delete timer;
}

void Splash::hideButtons()
{
    btnEng->hide();
    btnRus->hide();
    btnExit->hide();
}

void Splash::retranslate(Defs::Lang _lang)
{
    labelImg->setText(QString());
    btnRus->setText(russianText());

    // Once a language is known the choice buttons go. With none, they stay for the first-start
    // choice and the Russian picture is shown.
    if (_lang == Defs::langRussian) {
        hideButtons();
        labelImg->setPixmap(QPixmap(rusPicture));
    } else if (_lang == Defs::langEnglish) {
        hideButtons();
        labelImg->setPixmap(QPixmap(engPicture));
    } else if (_lang == Defs::langNone) {
        labelImg->setPixmap(QPixmap(rusPicture));
    }

    const AppInfo* info = AppInfo::instance();
    labelSplash->setText(QStringLiteral("<FONT COLOR=#FFFFFF>") + info->productName()
                         + QStringLiteral(" v") + Defs::version
                         + QStringLiteral(" r") + Defs::release
                         + QStringLiteral(" ") + info->authorLine()
                         + QStringLiteral(" ") + Defs::year + QStringLiteral("</FONT>"));
}

void Splash::setRus()
{
    Defs::instance()->setLanguage(Defs::langRussian);
    retranslate(Defs::langRussian);
    hideButtons();
    // The language is set before the wait in loop ends, so the caller finds it set when exec
    // returns.
    loop.exit(0);
}

void Splash::setEng()
{
    Defs::instance()->setLanguage(Defs::langEnglish);
    retranslate(Defs::langEnglish);
    hideButtons();
    loop.exit(0);
}

void Splash::setExit()
{
    // isExit tells the waiting caller to quit instead of building the main window.
    isExit = true;
    loop.exit(0);
}

void Splash::updateClock()
{
    ++seconds;
    labelClock->setText(QString::number(seconds));
}

// Closing the window while it waits for a language is leaving the program:
// otherwise the wait would go on with nothing left to answer it.
void Splash::closeEvent(QCloseEvent* event)
{
    if (loop.isRunning() && Defs::instance()->lang == Defs::langNone)
        setExit();
    QWidget::closeEvent(event);
}
