#pragma once

#include "model/z_object.h"

#include <QPointer>
#include <QString>

// The base of the side attachments that hang on the right of a vertical icon;
// the mirror of Z_ObjectLeft.
class Z_ObjectRight : public Z_Object
{
    Q_OBJECT
public:
    explicit Z_ObjectRight(QGraphicsItem* parent = nullptr);
    ~Z_ObjectRight() override;

    Z_Object* leftObj() const;
    void setLeftObj(Z_Object* host);

    // Lays the attachment out beside its host.
    virtual void layoutAtHost();

    void generateLins() override;

    // The host's object name as a chart document gives it.
    QString leftObjName;

private:
    QPointer<Z_Object> m_leftObj;
};
