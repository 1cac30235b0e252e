/*
 * Checks createObject, which builds an element from an item name. It covers names that share a
 * class but carry their own id, names it refuses, and the state of each new element. Each refusal
 * must return null and give exactly one critical report, and each success must give none. The
 * caller owns what it gets back, which is why every result is held in a unique_ptr.
 */
#include "tests/common/testregistry.h"

#include "elements/elementfactory.h"
#include "model/report.h"
#include "model/zprimaobject.h"

#include <QTest>
#include <memory>

class TstFactory : public QObject
{
    Q_OBJECT
private slots:
    void namesWithMoreThanAClass_data();
    void namesWithMoreThanAClass();
    void unknownNamesGiveNothing_data();
    void unknownNamesGiveNothing();
    void everyCallMakesANewUnlinkedElement();
};

void TstFactory::namesWithMoreThanAClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("id");
    // Each row pairs a name with the class it must build and the id that element must report; the
    // left and right forms, and vline with f_line, share a class but not always an id.
    QTest::newRow("left_upper") << QStringLiteral("left_upper") << QStringLiteral("Z_LeftUpper") << 56;
    QTest::newRow("right_upper") << QStringLiteral("right_upper") << QStringLiteral("Z_LeftUpper") << 58;
    QTest::newRow("left_downer") << QStringLiteral("left_downer") << QStringLiteral("Z_LeftDowner") << 57;
    QTest::newRow("right_downer") << QStringLiteral("right_downer") << QStringLiteral("Z_LeftDowner") << 59;
    QTest::newRow("vline") << QStringLiteral("vline") << QStringLiteral("Z_VLine") << 49;
    QTest::newRow("f_line") << QStringLiteral("f_line") << QStringLiteral("Z_VLine") << 49;
    QTest::newRow("question") << QStringLiteral("question") << QStringLiteral("Z_Question") << 3;
}

void TstFactory::namesWithMoreThanAClass()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(int, id);
    ReportRecorder recorder;
    // unique_ptr deletes the element when the row ends, whether it passes or fails.
    std::unique_ptr<ZPrimaObject> element(createObject(name));
    QVERIFY(element);
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), className);
    QCOMPARE(element->id(), id);
    QCOMPARE(recorder.count(), 0);
}

void TstFactory::unknownNamesGiveNothing_data()
{
    QTest::addColumn<QString>("name");
    // The tag names of kinds 44, 19 and 22 are no item names.
    QTest::newRow("question_cycle") << QStringLiteral("question_cycle");
    QTest::newRow("timer") << QStringLiteral("timer");
    QTest::newRow("parallel_process") << QStringLiteral("parallel_process");
    // Matching is exact: a capital letter, a leading blank, a misspelling or an empty name are all
    // refused.
    QTest::newRow("capital letter") << QStringLiteral("Action");
    QTest::newRow("blank around") << QStringLiteral(" action");
    QTest::newRow("unknow") << QStringLiteral("unknow");
    QTest::newRow("empty") << QString();
}

void TstFactory::unknownNamesGiveNothing()
{
    QFETCH(QString, name);
    ReportRecorder recorder;
    QCOMPARE(createObject(name), nullptr);
    // Exactly one report, critical, under the reader's title with the text as it stands.
    QCOMPARE(recorder.count(), 1);
    QVERIFY(recorder.contains(QStringLiteral("XMLHandler::createObject"), QStringLiteral("Unknow tagName!")));
    QCOMPARE(recorder.records.first().kind, ReportKind::Critical);
}

void TstFactory::everyCallMakesANewUnlinkedElement()
{
    std::unique_ptr<ZPrimaObject> first(createObject(QStringLiteral("action")));
    std::unique_ptr<ZPrimaObject> second(createObject(QStringLiteral("action")));
    QVERIFY(first && second);
    // Two calls for the same name give separate objects with different object names, neither
    // attached to a parent item, a QObject parent, a chart or a scene.
    QVERIFY(first.get() != second.get());
    QVERIFY(first->objectName() != second->objectName());
    QCOMPARE(first->parentItem(), nullptr);
    QCOMPARE(first->parent(), nullptr);
    QCOMPARE(first->masterChart(), nullptr);
    QCOMPARE(first->scene(), nullptr);
}

TARVIX_TEST(TstFactory)
#include "tst_factory.moc"
