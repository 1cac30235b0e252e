#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class GXRep;
class Z_VLine;

// The chart's header record.
struct ChartHeader {
    QString formatVersion = QStringLiteral("0.1");
    QString version = QStringLiteral("0.0.0");
    int number = 0;
    bool flag = true;
    QString creationDateTime;
    QString lastModifyDateTime;
    QString name;
    int kind = 1;
};

// One chart of a repository. Its items hang from its start line, a top-level
// item of the repository's scene.
class GXChart : public QObject
{
    Q_OBJECT
public:
    GXChart(GXRep* rep, double x, double y, int unused, const QString& xml);
    ~GXChart() override;

    GXRep* rep() const;
    Z_VLine* startVLine() const;
    int kind() const { return header.kind; }
    void setKind(int kind) { header.kind = kind; }

    ChartHeader header;

public slots:
    void setLastModifyDateTime();
    void setRep(GXRep* rep);
    void setStartVLine(Z_VLine* line);
    void doRefresh(bool interactive = true);

private:
    QPointer<Z_VLine> m_startVLine;
    QPointer<GXRep> m_rep;
};
