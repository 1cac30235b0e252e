#pragma once

#include "model/z_object.h"

#include <QPointer>
#include <QString>

// The base of the side attachments that hang on the left of a vertical icon.
// Its host is the icon one step inward: the vertical icon itself for the
// first attachment of a chain, the nearer attachment otherwise. The chain
// goes on outward through the icon's own leftObjL; the link on the host's
// side (rightObjR) always stays empty.
class Z_ObjectLeft : public Z_Object
{
    Q_OBJECT
public:
    explicit Z_ObjectLeft(QGraphicsItem* parent = nullptr);
    ~Z_ObjectLeft() override;

    Z_Object* rightObj() const;
    // Only stores the host: no reparenting, no layout.
    void setRightObj(Z_Object* host);

    // Lays the attachment out beside its host, which is laid out already.
    void layoutAtHost();
    // The horizontal step of that layout: the right edge of the attachment
    // and its texts stands the gap left of the host's texts.
    void placeBesideHost();

    void writeXml(QString& out, int level, bool asItem) override;
    bool isOwnTag(const QString& tag) override;
    void generateLins() override;
    bool isTextTag(const QString& tag) override;
    void placeDots() override;
    void showDots() override;
    void showDotsForButton() override;
    Z_Object* nextObject() override;
    Z_Object* prevObject() override;
    void fitLayout() override;
    void setSideTextsOff(bool off) override;

protected:
    void blockMade(Block which, Z_Textbox* block) override;

public:
    void defaultTexts() override;
    void setRightObjR(Z_Object* obj) override;

    // The host's object name as a chart document gives it.
    QString rightObjName;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointer<Z_Object> m_rightObj;
};
