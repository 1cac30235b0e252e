#pragma once

#include <QString>

class Z_Object;
class Z_Textbox;

// What the left and the right side bases do alike: they use only the four
// corner blocks of the nine outer ones.
namespace SideLayout {

// Places text_tr, text_tl, text_br and text_bl around the icon's bound, the
// left ones ending and the right ones starting 12 from its middle.
void fitCornerTexts(Z_Object* icon);
// Disables and hides the five outer blocks a side attachment never shows:
// those made, or the one just made if it is one of them.
void hideUnusedBlocks(Z_Object* icon);
void hideUnusedBlock(int which, Z_Textbox* block);
// Whether the block (a Z_Object::Block) is one of the four corners.
bool isCornerBlock(int which);
// "TL", "TR", "BR" and "BL" in the corner blocks, made visible.
void fillCornerTexts(Z_Object* icon);
bool isCornerTextTag(const QString& tag);
// One text child per corner block whose BASE document holds anything.
void writeCornerTexts(Z_Object* icon, QString& out, int level);
// Whether the selection handles of the icon's repository hold it.
bool isGrabbed(const Z_Object* icon);
// The host if it stands on a line, else the host's host if that one does.
Z_Object* verticalHostOf(Z_Object* host, bool leftSide);

} // namespace SideLayout
