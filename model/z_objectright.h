#pragma once

#include "model/z_object.h"

#include <QPointer>
#include <QString>

// The base of the side attachments that hang on the right of a vertical
// icon, the mirror of Z_ObjectLeft: its host is leftObj, the chain goes on
// outward through rightObjR, and leftObjL does not exist for it.
class Z_ObjectRight : public Z_Object
{
    Q_OBJECT
public:
    explicit Z_ObjectRight(QGraphicsItem* parent = nullptr);
    ~Z_ObjectRight() override;

    Z_Object* leftObj() const;
    // Only stores the host: no reparenting, no layout.
    void setLeftObj(Z_Object* host);

    // Lays the attachment out beside its host, which is laid out already.
    void layoutAtHost();
    // The horizontal step of that layout: the left edge of the attachment's
    // texts stands the gap right of the host's texts.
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
    Z_Object* leftObjL() const override;
    void setLeftObjL(Z_Object* obj) override;

    // The host's object name as a chart document gives it.
    QString leftObjName;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    // The right-side rule of the insertion sets, reporting under the title
    // of the class whose rule runs.
    void generateOutwardLins(const QString& title);

private:
    QPointer<Z_Object> m_leftObj;
};
