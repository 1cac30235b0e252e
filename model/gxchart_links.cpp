/*
 * Links each address to the branch whose trimmed UP and BASE texts match its own, and flags
 * whatever fails to match. linkAddresses reads listBranchAddresses, whose entries pair a branch
 * with the addresses listed under it. It resets marks and old links, rebuilds the links through a
 * hash of names, colours the matched addresses and flags branch names that repeat.
 */
#include "model/gxchart.h"

#include "elements/z_silhouette.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QGraphicsLineItem>
#include <QHash>

namespace {

// A branch or address name: the trimmed UP and BASE texts of its main block.
using Name = QPair<QString, QString>;

Name nameOf(const Z_Object* icon)
{
    return Name(icon->text_icon()->upPlainText().trimmed(), icon->text_icon()->basePlainText().trimmed());
}

bool isBlank(const Name& name)
{
    return name.first.isEmpty() && name.second.isEmpty();
}

bool isBeingEdited(const Z_Object* branch)
{
    return branch->text_icon()->hasFocusedText();
}

} // namespace

void GXChart::linkAddresses()
{
    // With no entries nothing is reset either, so marks and link lines from an earlier run stay as
    // they were.
    if (listBranchAddresses.isEmpty())
        return;

    for (Z_Address* address : qAsConst(listAddresses)) {
        address->setMarkFlag(false);
        // An upper text just opened for typing is empty and stays shown:
        // hiding it would end its edit in the middle of this layout.
        const Z_GText* up = address->text_icon()->upTextIfMade();
        address->text_icon()->setUpVisible(!address->text_icon()->upPlainText().trimmed().isEmpty()
                                         || (up && up->isEditing()));
        address->linkLine()->hide();
    }

    bool editingAny = false;
    for (int e = listBranchAddresses.size() - 1; e >= 0; --e) {
        Z_NameBranch* branch = listBranchAddresses.at(e).first;
        branch->setMarkFlag(false);
        // A branch being edited keeps its address list, and addresses keep a nameBranch that is
        // being edited, so typing does not drop their links; any such branch also stops new links
        // from being made below.
        if (isBeingEdited(branch)) {
            editingAny = true;
        } else {
            branch->marker = false;
            branch->addresses.clear();
        }
        for (Z_Address* address : listBranchAddresses.at(e).second) {
            address->marker = false;
            if (address->nameBranch && !isBeingEdited(address->nameBranch))
                address->nameBranch = nullptr;
        }
    }

    // The branch an address names is the one standing last with that name.
    QList<Name> branchNames;
    QHash<Name, int> lastWithName;
    for (int k = 0; k < listBranchAddresses.size(); ++k) {
        const Name name = nameOf(listBranchAddresses.at(k).first);
        branchNames.append(name);
        // insert overwrites, so a name maps to its highest index: with branch names A, B, A at 0,
        // 1, 2, A maps to 2.
        if (!isBlank(name))
            lastWithName.insert(name, k);
    }

    for (int i = listBranchAddresses.size() - 1; i >= 0; --i) {
        for (Z_Address* address : listBranchAddresses.at(i).second) {
            const Name name = nameOf(address);
            if (isBlank(name)) {
                address->refreshBrushColorFrom(nullptr);
                continue;
            }
            // An unknown name is flagged. Links are added only when no branch is being edited, and
            // an address is marked and coloured only when its branch stands at or after the
            // address's own entry (k >= i).
            const int k = lastWithName.value(name, -1);
            if (k < 0) {
                address->setMarkFlag(true);
                continue;
            }
            Z_NameBranch* branch = listBranchAddresses.at(k).first;
            if (!editingAny) {
                branch->addresses.append(address);
                address->nameBranch = branch;
            }
            if (k >= i) {
                branch->marker = true;
                address->marker = true;
                address->refreshBrushColorFrom(branch);
            }
        }
    }

    for (int e = listBranchAddresses.size() - 1; e >= 0; --e) {
        Z_NameBranch* branch = listBranchAddresses.at(e).first;
        // Iterates a copy of the list and skips null entries; calling setEditing with the current
        // state re-applies it after the links changed.
        const auto linked = branch->addresses;
        for (const auto& address : linked) {
            if (address)
                address->setEditing(address->isEditing());
        }
        branch->setEditing(branch->isEditing());
    }

    // Every branch that carries a repeated non-blank name is flagged, since only the last of them
    // receives addresses.
    if (listBranchAddresses.size() < 2)
        return;
    QHash<Name, int> count;
    for (const Name& name : qAsConst(branchNames)) {
        if (!isBlank(name))
            ++count[name];
    }
    for (int k = 0; k < listBranchAddresses.size(); ++k) {
        if (count.value(branchNames.at(k)) > 1)
            listBranchAddresses.at(k).first->setMarkFlag(true);
    }
}
