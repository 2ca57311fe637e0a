// The map-system file: a number column holding "5;6" (stored past the program) is named at
// export and refused by the import, line and column named, the table as it was; a line whose
// fields a ";" moved is refused by its field count.
#include "catalogues/ZELGIS.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class ZelgisFeldzahl : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        sql(QStringLiteral("DELETE FROM ZELGIS"));
        QDir().mkpath(QFileInfo(datei()).absolutePath());
    }
    static QString datei() { return Module1::Pfad_Export + QStringLiteral("ZELGIS.txt"); }
    static void sql(const QString& s)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(s)) << s.toStdString();
    }
    static QStringList zeilen()
    {
        QStringList z;
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT quote(Nr), Bezeichnung, quote(Zoom), quote(BBoxB), quote(BBoxH) FROM ZELGIS ORDER BY rowid")));
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < q.record().count(); ++i) f << q.value(i).toString();
            z << f.join(QLatin1Char('|'));
        }
        return z;
    }
    // The import refused, one failure, its protocol line naming what.
    void abgelehnt(const QStringList& vorher, const QString& grund)
    {
        Module1::Fehler_Zaehler = 0;
        ZELGIS::Tabelle_importieren();
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Zeile 2 der Datei ")) && protokoll().last().contains(grund))
            << protokoll().last().toStdString();
        EXPECT_EQ(zeilen(), vorher);
    }
};

TEST_F(ZelgisFeldzahl, ZahlMitSemikolonWirdNieVerschobenGelesen)
{
    sql(QStringLiteral("INSERT INTO ZELGIS (Nr, Bezeichnung, URL, Benutzer, PWD, Zoom, BBoxB, BBoxH) VALUES (1, 'Eins', 'http://a', '', '', 5, 0, 0)"));
    sql(QStringLiteral("INSERT INTO ZELGIS (Nr, Bezeichnung, URL, Benutzer, PWD, Zoom, BBoxB, BBoxH) VALUES (2, 'Zwei', 'http://b', '', '', '5;6', 0, 0)"));
    const QStringList vorher = zeilen();
    ASSERT_EQ(vorher, (QStringList{QStringLiteral("1|Eins|5|0|0"), QStringLiteral("2|Zwei|'5;6'|0|0")}));

    ZELGIS::Tabelle_exportieren();
    EXPECT_EQ(protokoll().filter(QStringLiteral(": Die Spalte Zoom enthält keine Zahl (Typen unverträglich): 5;6, wie gespeichert geschrieben")).size(), 1)
        << protokoll().join(QLatin1Char('\n')).toStdString();
    abgelehnt(vorher, QStringLiteral(": Zoom ist keine gültige Zahl"));

    // A file whose line carries the value split by its ";" has a field too many.
    for (const QString& zeile : {QStringLiteral("2;Zwei;http://b;;;5;6;0;0"), QStringLiteral("2;Zwei;http://b;;;5;6;0;0;")}) {
        SCOPED_TRACE(zeile.toStdString());
        QFile f(datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Ansi::kodieren(QStringLiteral("1;Eins;http://a;;;5;0;0")) + "\r\n" + Ansi::kodieren(zeile) + "\r\n");
        f.close();
        abgelehnt(vorher, QStringLiteral(" hat mehr als 8 Felder"));
    }
}

} // namespace
