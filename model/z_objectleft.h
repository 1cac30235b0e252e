#pragma once

#include "model/z_object.h"

#include <QPointer>
#include <QString>

// The base of the side attachments that hang on the left of a vertical icon.
// Its host is the icon one step inward: the vertical icon itself for the
// first attachment of a chain, the nearer attachment otherwise.
class Z_ObjectLeft : public Z_Object
{
    Q_OBJECT
public:
    explicit Z_ObjectLeft(QGraphicsItem* parent = nullptr);
    ~Z_ObjectLeft() override;

    Z_Object* rightObj() const;
    void setRightObj(Z_Object* host);

    // Lays the attachment out beside its host.
    virtual void layoutAtHost();

    void generateLins() override;

    // The host's object name as a chart document gives it.
    QString rightObjName;

private:
    QPointer<Z_Object> m_rightObj;
};
