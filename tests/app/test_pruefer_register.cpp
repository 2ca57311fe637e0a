// The inspector, defect-class and monitoring steps at their places in the administration jobs.
#include "database/Verwaltung.h"
#include "catalogues/Kataloge_Hilfen.h"
#include "app/Kataloge_Register.h"

namespace {

class KatalogeRegister : public KatalogTest {};

TEST_F(KatalogeRegister, SchritteAnIhrenPlaetzen)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    sicherung.leeren();
    ASSERT_TRUE(Kataloge_Register::Schritte_registrieren());
    const auto registriert = [](Auftrag a) {
        QStringList l;
        for (const auto& p : Verwaltung::Reihenfolge(a))
            if (p.schritt) l << p.modul;
        return l;
    };
    EXPECT_EQ(registriert(Auftrag::Erstellen), QStringList({"WZ", "Anrede", "WSG", "Pruefer", "WVLTyp", "Maengel", "Ueberwachung"}));
    // The zones' convert-all step is their defaults, right after the protection areas.
    EXPECT_EQ(registriert(Auftrag::Konvertieren), QStringList({"Anrede", "Maengel", "Pruefer", "SB", "WSG", "WSZ", "WVLTyp", "WZ"}));
    for (const Auftrag a : {Auftrag::Exportieren, Auftrag::Importieren})
        EXPECT_EQ(registriert(a), QStringList({"Anrede", "Maengel", "Pruefer", "SB", "WSG", "WVLTyp", "WZ"}));
    EXPECT_EQ(registriert(Auftrag::Update_Erstellen), QStringList({"WSZ", "Titel", "Zustaendig"}));
    EXPECT_EQ(registriert(Auftrag::Update_Standardsaetze), QStringList({"WSZ"}));
    EXPECT_EQ(registriert(Auftrag::Standardsaetze), QStringList({"Maengel", "WSZ", "WVLTyp"}));

    // The convert-all step of the defect classes is their defaults; the other steps are the modules'.
    const auto ausfuehren = [](Auftrag a, const char* modul) {
        for (const auto& p : Verwaltung::Reihenfolge(a))
            if (p.modul == QLatin1String(modul)) p.schritt();
    };
    ausfuehren(Auftrag::Konvertieren, "Maengel");
    EXPECT_EQ(inhalt(QStringLiteral("Mängel")).size(), 4);
    ausfuehren(Auftrag::Exportieren, "Pruefer");
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Prüfer exportiert (0 Sätze geschrieben)"));
    sql(QStringLiteral("DROP TABLE Überwachung"));
    ausfuehren(Auftrag::Erstellen, "Ueberwachung");
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle Überwachung erstellt"));
}

} // namespace
