/*
 * Implements the application-wide Defs object, which instance() creates on its first call. The
 * constructor opens the INI settings, loads the built-in Russian translation and Qt's own, and
 * applies the language read back from the settings. setLanguage saves the choice and installs or
 * removes the translators to match. resetInstance destroys the object, which syncs the settings
 * and takes the translators out. tagName maps item kind ids to element names.
 */
#include "model/defs.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QSettings>

const QString Defs::version = QStringLiteral("0.1b");
const QString Defs::release = QStringLiteral("001");
const QString Defs::year = QStringLiteral("2015");
const QString Defs::contact = QStringLiteral("tarvix@example.org");

const QSet<int> Defs::verticalBlockIds = {
    4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// The translation lives in the core library, whose resource object the
// linker would otherwise leave out.
static void loadBuiltInTranslation()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a free function at global
    // scope.
    Q_INIT_RESOURCE(tarvix_translations);
}

namespace {

const QString settingsFile = QStringLiteral("tarvix.ini");
const QString langKey = QStringLiteral("main/lang");

// A function-local static is built on first use. The unique_ptr lets resetInstance destroy the
// object and lets instance() make a new one; at program exit the object is destroyed along with
// the other statics.
std::unique_ptr<Defs>& singleton()
{
    static std::unique_ptr<Defs> defs;
    return defs;
}

} // namespace

Defs* Defs::instance()
{
    auto& defs = singleton();
    if (!defs)
        defs.reset(new Defs);
    return defs.get();
}

void Defs::resetInstance()
{
    singleton().reset();
}

Defs::Defs()
    : settings(new QSettings(settingsFile, QSettings::IniFormat))
{
    // The settings file's relative name resolves against the folder the
    // program was started in; QSettings keeps the absolute path, so later
    // writes still go there. The translation is the program's own, built in.
    keys = settings->allKeys();
    loadBuiltInTranslation();
    // Both translators are loaded only here; setLanguage only installs or removes them.
    translator.load(QStringLiteral(":/translations/tarvix_ru.qm"));
    // If Qt's translation file is absent, qtTranslator stays empty and setLanguage leaves it out.
    qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath));

    Lang stored = langNone;
    // A missing key, or any value other than 1 or 2, gives langNone; a stored 5, for example,
    // reads as langNone.
    if (keys.contains(langKey)) {
        const int value = settings->value(langKey).toInt();
        if (value == langRussian || value == langEnglish)
            stored = Lang(value);
    }
    // setLanguage also writes the value back, so an invalid stored value is replaced by 0 on
    // start.
    setLanguage(stored);
}

Defs::~Defs()
{
    settings->sync();
    // The singleton can outlive the application object at exit, and removing translators needs
    // one.
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&qtTranslator);
    }
}

void Defs::setLanguage(Lang value)
{
    lang = value;
    // Saved and synced at once rather than only at destruction.
    settings->setValue(langKey, int(value));
    settings->sync();

    // Taking the translator out first keeps a second install from listing it twice.
    // The program's own texts are installed last, so they win over Qt's.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    // langNone behaves like Russian. langEnglish installs nothing, which leaves the untranslated
    // texts.
    if (value == langNone || value == langRussian) {
        if (!qtTranslator.isEmpty())
            QCoreApplication::installTranslator(&qtTranslator);
        QCoreApplication::installTranslator(&translator);
    }
}

QString Defs::tagName(int id)
{
    // Built once, on the first call.
    static const QHash<int, QString> names = {
        {0, QStringLiteral("begin")},
        {1, QStringLiteral("end")},
        {2, QStringLiteral("action")},
        {3, QStringLiteral("question")},
        {4, QStringLiteral("choice")},
        {5, QStringLiteral("variant")},
        {6, QStringLiteral("variant_one")},
        {7, QStringLiteral("name_branch")},
        {8, QStringLiteral("address")},
        {9, QStringLiteral("insertion")},
        {10, QStringLiteral("shelf")},
        {12, QStringLiteral("param")},
        {13, QStringLiteral("for")},
        {14, QStringLiteral("for_end")},
        {15, QStringLiteral("output")},
        {16, QStringLiteral("input")},
        {18, QStringLiteral("pause")},
        {19, QStringLiteral("timer")},
        {20, QStringLiteral("synchro")},
        {21, QStringLiteral("wait")},
        {22, QStringLiteral("parallel_process")},
        {23, QStringLiteral("para_emitter")},
        {24, QStringLiteral("para_collector")},
        {25, QStringLiteral("para_vprimary")},
        {26, QStringLiteral("para_vterminator")},
        {33, QStringLiteral("comment")},
        {34, QStringLiteral("comment_right")},
        {35, QStringLiteral("comment_left")},
        {37, QStringLiteral("lcollector")},
        {38, QStringLiteral("vprimary")},
        {39, QStringLiteral("vterminator")},
        {40, QStringLiteral("rcollector")},
        {41, QStringLiteral("arrow_emitter")},
        {42, QStringLiteral("down_collector")},
        {43, QStringLiteral("choice_emitter")},
        {44, QStringLiteral("question_cycle")},
        {45, QStringLiteral("silhouette_up")},
        {46, QStringLiteral("silhouette_down")},
        {47, QStringLiteral("connector_up")},
        {48, QStringLiteral("connector_down")},
        {51, QStringLiteral("impact")},
        {54, QStringLiteral("shelf_left")},
        {55, QStringLiteral("shelf_right")},
        {56, QStringLiteral("left_upper")},
        {57, QStringLiteral("left_downer")},
        {63, QStringLiteral("outlet")},
    };
    // Ids without an entry, such as 11 or 17, get the fallback name.
    return names.value(id, QStringLiteral("unknow"));
}
