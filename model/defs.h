/*
 * Declares the Defs singleton and the enums the model uses as shared codes: interface language,
 * repository mode, palette buttons, chart item kinds and block types. Every enumerator has an
 * explicit value because the values travel as plain ints. Lang is saved as an int in the settings,
 * tagName takes an int kind id, and repository modes are converted to int and compared. The
 * numbering has gaps that name nothing, such as 6 in RepMode and 17 in DRIdents.
 */
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

// Only a pointer to QSettings is held, so a forward declaration is enough. ~Defs is defined in the
// .cpp, where the type is complete for the unique_ptr to delete.
class QSettings;

// The application-wide singleton: the settings file, the Russian translation
// and the interface language; also the scope of the enums every part shares.
class Defs
{
public:
    // langNone installs the Russian texts just as langRussian does.
    enum Lang { langNone = 0, langRussian = 1, langEnglish = 2 };

    // Selecting an icon switches to rmBlock unless the mode is rmFindBranch, rmInsert or rmTrace.
    // Releasing it returns to rmActual unless the mode is rmTrace.
    enum RepMode {
        rmActual = 0,
        rmNoData = 1,
        rmNoCharts = 2,
        rmNotSelected = 3,
        rmBlock = 4,
        rmSelectionDot = 5,
        rmText = 7,
        rmInsertNewChart = 8,
        rmCreateNewChart = 9,
        rmSearchDot = 10,
        rmSearchDotForBlock = 11,
        rmSearchDotForLeft = 12,
        rmSearchDotForRight = 13,
        rmSearchDotForThread = 14,
        rmSearchDotForVariant = 15,
        rmSearchDotForBranch = 16,
        rmPasteNewChart = 17,
        // The handles are drawn dark green in this mode.
        rmInsert = 18,
        rmRouteBreak = 19,
        rmRouteLink = 20,
        rmFindBranch = 21,
        rmTrace = 22,
        rmSupport = 23
    };

    // The palette buttons, named after the main-window slot each one calls.
    enum IDButton {
        ibCreateDiagram = 0,
        ibConvertToSilhouette = 1,
        ibConnector = 2,
        ibBranch = 3,
        ibSwitch = 4,
        ibAction = 5,
        ibConcurrentProcesses = 6,
        ibConcurrentProcess = 7,
        ibSwitchLoop = 8,
        ibStrictForLoop = 9,
        ibSimpleLoop = 10,
        ibFork = 11,
        ibInteraction = 12,
        ibInput = 13,
        ibOutput = 14,
        ibStrictDeadline = 15,
        ibParametrs = 16,
        ibShelf = 17,
        ibCommentLabel = 18,
        ibLabel = 19,
        ibStart = 20,
        ibPause = 21,
        ibInsertion = 22,
        ibComment = 23,
        ibDivergent = 24,
        ibConvergent = 25,
        ibTripleShelf = 26,
        ibForLoop = 27,
        ibDeadline = 28,
        ibHolder = 29,
        ibParse = 30,
        ibGathering = 31,
        ibFunction = 32
    };

    // The kind id of every chart item.
    enum DRIdents {
        idBegin = 0,
        idEnd = 1,
        idAction = 2,
        idQuestion = 3,
        idChoice = 4,
        idVariant = 5,
        idVariantOne = 6,
        idNameBranch = 7,
        idAddress = 8,
        idInsertion = 9,
        idShelf = 10,
        // tagName has no entry for this value, so it yields the fallback name.
        idShelf3 = 11,
        idParam = 12,
        idForstart = 13,
        idForend = 14,
        idOutput = 15,
        idInput = 16,
        idPause = 18,
        idTimer = 19,
        idSynchro = 20,
        idWait = 21,
        idParallelProccess = 22,
        idParaEmitter = 23,
        idParaCollector = 24,
        idParaVPrimary = 25,
        idParaVTerminator = 26,
        idPPDivergent = 27,
        idPPConvergent = 28,
        idCommentLabel = 29,
        idLabel = 30,
        idIntervalUp = 31,
        idIntervalDown = 32,
        idComment = 33,
        idCommentRight = 34,
        idCommentLeft = 35,
        idLCollector = 37,
        idVPrimary = 38,
        idVTerminator = 39,
        idRCollector = 40,
        idUpCollector = 41,
        idDownCollector = 42,
        idChoiceEmitter = 43,
        idQuestionCycle = 44,
        idSilhouetteUp = 45,
        idSilhouetteDown = 46,
        idConnectorUp = 47,
        idConnectorDown = 48,
        idVLine = 49,
        idImpact = 51,
        idLeftUpper = 56,
        idLeftDowner = 57,
        idRightUpper = 58,
        idRightDowner = 59,
        idParse = 60,
        idGathering = 61,
        idFunction = 62
    };

    enum TypeBlock {
        tbNone = 0,
        tbBlock = 1,
        tbVariant = 2,
        tbBranch = 3,
        tbSchema = 4,
        tbLinePP = 5,
        tbRight = 6,
        tbLeft = 7
    };

    static const QString version;
    static const QString release;
    static const QString year;
    static const QString contact;

    // The palette buttons that insert a block of icons on a line.
    static const QSet<int> verticalBlockIds;

    // Never returns null; the first call creates the object.
    static Defs* instance();
    // Drops the singleton so that the next instance() opens the settings anew.
    static void resetInstance();

    // Public so that the unique_ptr in defs.cpp can delete the object.
    ~Defs();

    void setLanguage(Lang lang);
    // Static: it needs neither an instance nor the settings.
    static QString tagName(int id);

    // Writing this field directly neither saves it nor changes the translators; setLanguage does
    // both.
    Lang lang = langNone;

private:
    // Private, so instance() is the only way to create one.
    Defs();

    std::unique_ptr<QSettings> settings;
    QTranslator translator;
    // Qt's own texts (file dialogs and the like), when installed with Qt.
    QTranslator qtTranslator;
    // A snapshot of the settings keys taken at construction; later writes do not update it.
    QStringList keys;
};
