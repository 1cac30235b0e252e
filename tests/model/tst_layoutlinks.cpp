/*
 * Checks how a refresh links address icons to name-branch icons by their texts. Silhouette builds
 * a start line of branches, each followed by its addresses, then names and colours the branches
 * and refreshes. The tests read each address's link, its marker and markFlag, its colour, and its
 * link line. They also check how duplicate branch names are flagged, and that a branch whose name
 * is being edited takes no new links until editing ends.
 */
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "elements/z_silhouette.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QTest>

namespace {

// Colours are space-separated RGBA strings compared against brushColorText. Branch i > 0 gets "i 0
// 0 255", so an expected colour names a branch.
const QString branchColour = QStringLiteral("200 100 50 255");
const QString addressColour = QStringLiteral("10 20 30 255");
const QString white = QStringLiteral("255 255 255 255");

// A name "up|base", or just "base".
void setName(Z_Object* icon, const QString& name)
{
    // Without a bar the up text is cleared. For example, "x|A" gives up "x" and base "A".
    const int bar = name.indexOf(QLatin1Char('|'));
    icon->text_icon()->upText()->setPlainText(bar < 0 ? QString() : name.left(bar));
    icon->text_icon()->baseText()->setPlainText(bar < 0 ? name : name.mid(bar + 1));
}

// Branches, each followed on the start line by its addresses, so that the
// line layout lists every address in the entry of its branch. The names are
// written last: a text change may refresh the chart at once.
struct Silhouette {
    LayoutChart c;
    QList<Z_NameBranch*> branches;
    QList<Z_Address*> addresses;
    Z_ObjectVertical* last = nullptr;

    // Addresses for branch i are added right after it, in list order. An entry whose index names
    // no branch is never added.
    Silhouette(const QStringList& branchNames, const QList<QPair<int, QString>>& addressNames)
    {
        last = c.begin();
        for (int i = 0; i < branchNames.size(); ++i) {
            auto* branch = c.insertBelow<Z_NameBranch>(last);
            branches.append(branch);
            last = branch;
            for (const auto& entry : addressNames) {
                if (entry.first == i)
                    last = addAddress(entry.second);
            }
        }
        for (int i = 0; i < branchNames.size(); ++i) {
            setName(branches[i], branchNames.at(i));
            // Branch 0 gets branchColour and every other branch gets its own index as the red
            // value.
            branches[i]->setBrushColor(i == 0 ? branchColour : QStringLiteral("%1 0 0 255").arg(i));
        }
        c.chart->doRefresh(true);
    }

    // A new address at the end of the last branch.
    Z_Address* addAddress(const QString& name)
    {
        auto* address = c.insertBelow<Z_Address>(last);
        setName(address, name);
        address->setBrushColor(addressColour);
        addresses.append(address);
        last = address;
        return address;
    }

    // QList::indexOf wants a non-const pointer. A null or unknown branch gives -1, which matches
    // linkedTo -1.
    int indexOf(const Z_NameBranch* branch) const { return branches.indexOf(const_cast<Z_NameBranch*>(branch)); }
};

} // namespace

class TstLayoutLinks : public QObject
{
    Q_OBJECT
private slots:
    void linkByName_data();
    void linkByName();
    void withoutBranchesNothingChanges();
    void duplicateBranchNames();
    void typingInABranchName();
};

void TstLayoutLinks::linkByName_data()
{
    QTest::addColumn<QStringList>("branches");
    QTest::addColumn<int>("inBranch");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("linkedTo");
    QTest::addColumn<bool>("linkMarks");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("colour");
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // linkedTo is the branch index or -1. linkMarks and marked are the address's marker and
    // markFlag. Blank names turn white and unlinked, and unknown names are marked but keep their
    // colour. Trailing blanks are trimmed, letter case counts, up texts must match too, and an
    // earlier branch links but leaves marks and colour alone.
    QTest::newRow("blank name turns white") << abc << 0 << QStringLiteral("  ") << -1 << false << false << white;
    QTest::newRow("no branch of that name") << abc << 0 << QStringLiteral("D") << -1 << false << true
                                            << addressColour;
    QTest::newRow("its own branch") << abc << 0 << QStringLiteral("A") << 0 << true << false << branchColour;
    QTest::newRow("a later branch") << abc << 0 << QStringLiteral("C") << 2 << true << false
                                    << QStringLiteral("2 0 0 255");
    QTest::newRow("an earlier branch: linked, no marks, own colour")
        << abc << 2 << QStringLiteral("A") << 0 << false << false << addressColour;
    QTest::newRow("trailing blank still matches") << abc << 0 << QStringLiteral("B ") << 1 << true << false
                                                  << QStringLiteral("1 0 0 255");
    QTest::newRow("letter case does not") << abc << 0 << QStringLiteral("b") << -1 << false << true
                                          << addressColour;
    QTest::newRow("UP text counts") << QStringList{QStringLiteral("x|A")} << 0 << QStringLiteral("A") << -1
                                    << false << true << addressColour;
    QTest::newRow("UP and BASE match") << QStringList{QStringLiteral("x|A")} << 0 << QStringLiteral(" x |A")
                                       << 0 << true << false << branchColour;
    QTest::newRow("two branches of one name: the later one")
        << QStringList{QStringLiteral("A"), QStringLiteral("A")} << 0 << QStringLiteral("A") << 1 << true
        << false << QStringLiteral("1 0 0 255");
}

void TstLayoutLinks::linkByName()
{
    QFETCH(QStringList, branches);
    QFETCH(int, inBranch);
    QFETCH(QString, name);
    QFETCH(int, linkedTo);
    QFETCH(bool, linkMarks);
    QFETCH(bool, marked);
    QFETCH(QString, colour);
    Silhouette s(branches, {qMakePair(inBranch, name)});
    Z_Address* address = s.addresses.first();
    // The link line is shown first so the test sees the refresh hide it.
    address->linkLine()->show();
    s.c.chart->doRefresh(true);
    // The address is listed under the branch it follows on the line, whatever its name.
    QCOMPARE(s.c.chart->listBranchAddresses.at(inBranch).second, QList<Z_Address*>{address});

    QCOMPARE(s.indexOf(address->nameBranch.data()), linkedTo);
    QCOMPARE(address->marker, linkMarks);
    QCOMPARE(address->markFlag, marked);
    QCOMPARE(address->brushColorText, colour);
    QVERIFY(!address->linkLine()->isVisible());
    // The UP text shows only when it holds something.
    const bool hasUp = name.contains(QLatin1Char('|')) && !name.section(QLatin1Char('|'), 0, 0).trimmed().isEmpty();
    QCOMPARE(address->text_icon()->upText()->isVisible(), hasUp);
    // Only the linked branch holds the address, and its marker follows the address's marker.
    for (int k = 0; k < s.branches.size(); ++k) {
        const bool holds = k == linkedTo;
        QCOMPARE(s.branches[k]->addresses.size(), holds ? 1 : 0);
        QCOMPARE(s.branches[k]->marker, holds && linkMarks);
    }

    // The links are rebuilt from the texts every time.
    setName(address, QString());
    s.c.chart->doRefresh(true);
    QCOMPARE(address->nameBranch.data(), nullptr);
    QCOMPARE(address->brushColorText, white);
    for (Z_NameBranch* branch : s.branches)
        QVERIFY(branch->addresses.isEmpty());
}

void TstLayoutLinks::withoutBranchesNothingChanges()
{
    LayoutChart c;
    auto* address = c.insertBelow<Z_Address>(c.begin());
    setName(address, QStringLiteral("nowhere"));
    address->setBrushColor(addressColour);
    address->setMarkFlag(true);
    address->linkLine()->show();
    c.chart->doRefresh(true);
    // Without any branch, the address is listed but left as the test set it: colour, markFlag and
    // link line.
    QCOMPARE(c.chart->listAddresses, QList<Z_Address*>{address});
    QVERIFY(c.chart->listBranchAddresses.isEmpty());
    QCOMPARE(address->brushColorText, addressColour);
    QVERIFY(address->markFlag);
    QVERIFY(address->linkLine()->isVisible());
}

void TstLayoutLinks::duplicateBranchNames()
{
    // "A" and " A" clash once the leading blank is ignored, so both are flagged. The unique "B"
    // and the empty name are not.
    Silhouette s({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral(" A"), QString()}, {});
    QCOMPARE(s.branches[0]->markFlag, true);
    QCOMPARE(s.branches[1]->markFlag, false);
    QCOMPARE(s.branches[2]->markFlag, true);
    QCOMPARE(s.branches[3]->markFlag, false);
}

void TstLayoutLinks::typingInABranchName()
{
    Silhouette s({QStringLiteral("A"), QStringLiteral("B")},
                 {qMakePair(0, QStringLiteral("A")), qMakePair(1, QStringLiteral("B"))});
    QCOMPARE(s.addresses[0]->nameBranch.data(), s.branches[0]);
    QCOMPARE(s.addresses[1]->nameBranch.data(), s.branches[1]);

    // The user types in the name of branch A: the scene must be active for
    // an item to hold the focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&s.c.rep, &activate);
    s.branches[0]->text_icon()->baseText()->setEditing(true);
    QVERIFY(s.branches[0]->text_icon()->baseText()->hasFocus());
    Z_Address* late = s.addAddress(QStringLiteral("B"));
    s.c.chart->doRefresh(true);

    // While branch A's name is edited, only the existing link to A survives. No address links to
    // B.
    QCOMPARE(s.addresses[0]->nameBranch.data(), s.branches[0]);
    QCOMPARE(s.addresses[1]->nameBranch.data(), nullptr);
    QCOMPARE(late->nameBranch.data(), nullptr);
    QVERIFY(s.branches[1]->addresses.isEmpty());
    // Colours and link marks are still given.
    QVERIFY(late->marker);
    QCOMPARE(late->brushColorText, QStringLiteral("1 0 0 255"));

    // Once editing ends, a refresh links both B addresses to branch B.
    s.branches[0]->text_icon()->baseText()->setEditing(false);
    s.c.chart->doRefresh(true);
    QCOMPARE(late->nameBranch.data(), s.branches[1]);
    QCOMPARE(s.branches[1]->addresses.size(), 2);
}

TARVIX_TEST(TstLayoutLinks)
#include "tst_layoutlinks.moc"
