#pragma once

#include "files/projectdescription.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Qt marks its SAX reader deprecated; the program reads its documents with it
// on purpose, so the warning is silenced here and where the reader runs.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

// Reads a project description into a ProjectDescription. One handler serves
// one parse, as both its content and its error handler.
class XMLHandlerPro : public QXmlDefaultHandler
{
public:
    // Empties the target's window state text.
    explicit XMLHandlerPro(ProjectDescription* target);
    ~XMLHandlerPro() override;

    bool startElement(const QString& namespaceURI, const QString& localName,
                      const QString& qName, const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;
    QString errorString() const override;
    bool fatalError(const QXmlParseException& exception) override;
    bool startCDATA() override;
    bool endCDATA() override;

    static QString tr(const char* text);

private:
    bool fail(const QString& text);

    ProjectDescription* target;
    QString errorText;
    bool rootSeen = false;
    QString collected;
    bool collecting = false;
};
QT_WARNING_POP

// Parses the text with a fresh handler; on failure returns false with the
// handler's error text, showing no box: the caller tells the user.
bool parseProjectXml(const QByteArray& xml, ProjectDescription* target, QString* errorText);
