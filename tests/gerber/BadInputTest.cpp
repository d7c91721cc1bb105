// Bad files end in one line naming the file, the line and what was expected or is not supported.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"

using namespace gerber;

namespace {

const std::string kHead = "%FSLAX26Y26*%\n%MOMM*%\n";

std::string Nested(int depth) {
    std::string text = kHead + "%ADD10C,1*%\n";
    for (int i = 0; i < depth; ++i) {
        text += "%ABD" + std::to_string(20 + i) + "*%\n";
    }
    return text;
}

// Goes on to the frame after reading, because a file that reads well but draws nothing is reported
// only by FrameFor. An exception of another type is not caught here and fails the test. Input that
// passes gives a text no row expects, so a lost check shows up as a mismatch.
std::string MessageOf(const std::string& text) {
    try {
        const Layer layer = ReadLayer(text, "bad.gbr");
        FrameFor(BoundsOf(layer), 600, kDefaultMargin, "bad.gbr");
    } catch (const base::Error& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace

TEST(BadInputTest, EachFaultEndsInItsMessage) {
    struct Row {
        std::string Text;
        std::string Message;
    };
    const Row rows[] = {
        {kHead + "%ADD10C,1*%\nD17*\n", "bad.gbr: Zeile 4: Blende D17 ist nicht definiert"},
        {kHead + "%IJA0B0*%\n", "bad.gbr: Zeile 3: Befehl %IJ wird nicht unterstützt"},
        {kHead + "%KOPOS*%\n", "bad.gbr: Zeile 3: Befehl %KO wird nicht unterstützt"},
        {kHead + "G12*\n", "bad.gbr: Zeile 3: Befehl G12 wird nicht unterstützt"},
        {kHead + "%AMBAD*1,1,1/($1-1),0,0*%\n%ADD10BAD,1*%\n",
         "bad.gbr: Zeile 4: Division durch null im Makro"},
        {kHead + "%ADD10CIRCLE,1*%\n", "bad.gbr: Zeile 3: Makro CIRCLE ist nicht definiert"},
        {"%FSLAX26Y26*%\n%ADD10C,1*%\n",
         "bad.gbr: Zeile 2: Maßeinheit (MOMM, MOIN, G70 oder G71) erwartet"},
        {kHead + "%ADD10C,1*%\nD10*\nX2000000000Y0D03*\n",
         "bad.gbr: Zeile 5: Wert außerhalb von ±1 m"},
        {kHead + "%ADD10C,5000*%\n", "bad.gbr: Zeile 3: Wert außerhalb von ±1 m"},
        {kHead + "%ADD10C,-1*%\n", "bad.gbr: Zeile 3: Blendengröße darf nicht negativ sein"},
        {kHead + "%ADD10R,1*%\n", "bad.gbr: Zeile 3: Blende R: 2 bis 3 Werte erwartet"},
        {kHead + "%ADD10C,1*%\nD10*\nX0Y0D03*\nX1",
         "bad.gbr: Zeile 6: '*' am Ende des Befehls erwartet"},
        {kHead + "%ADD10C,1*\n", "bad.gbr: Zeile 3: schließendes '%' erwartet"},
        {kHead + "%ADD10C,1*%\nD10*\nX0Y0*\n", "bad.gbr: Zeile 5: D01, D02 oder D03 erwartet"},
        {kHead + "G36*\nX0Y0D02*\nX1000000Y0D01*\nX0Y1000000D01*\n",
         "bad.gbr: G37 erwartet: Fläche nicht abgeschlossen"},
        {kHead + "G36*\nX0Y0D03*\n",
         "bad.gbr: Zeile 4: D03 in einer Fläche (G36) ist nicht erlaubt"},
        {kHead + "%ADD10O,1X0.5*%\nD10*\nX0Y0D02*\nX1000000D01*\n",
         "bad.gbr: Zeile 6: Mit Blende D10 kann nicht gezogen werden, nur mit runden oder "
         "rechteckigen Blenden"},
        {kHead + "%ADD10C,1*%\n%SRX100000Y100000I1J1*%\n",
         "bad.gbr: Zeile 4: mehr als 1000000 Bildelemente"},
        {kHead + "%ADD10C,1*%\n%SRX800Y800I1J1*%\nD10*\nX0Y0D03*\nX1000Y0D03*\n%SR*%\n",
         "bad.gbr: Zeile 8: mehr als 1000000 Bildelemente"},
        {Nested(17), "bad.gbr: Zeile 20: Blöcke tiefer als 16 Stufen verschachtelt"},
        {kHead + "%SFA1B2*%\n", "bad.gbr: Zeile 3: SF mit zwei gleichen Faktoren über 0 erwartet"},
        {kHead + "%ADD10C,1*%\nM02*\n", "bad.gbr: Die Datei zeichnet nichts."},
        {"M48\nMETRIC\nT1C0.5\n%\nT5\n", "bad.gbr: Zeile 5: Werkzeug T5 ist nicht definiert"},
        {"M48\nMETRIC\n%\nX1.0Y1.0\n", "bad.gbr: Zeile 4: Werkzeug (T1 oder höher) erwartet"},
        {"M48\nMETRIC\nT1C0.5\n%\nT1\nM97,TEXT\n",
         "bad.gbr: Zeile 6: Befehl M97,TEXT wird nicht unterstützt"},
        {"M48\nMETRIC,XZ\n",
         "bad.gbr: Zeile 2: LZ, TZ oder ein Zahlenmuster wie 000.000 erwartet statt XZ"},
        {"hello\n", "bad.gbr: Weder eine Gerber- noch eine Excellon-Datei."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MessageOf(row.Text), row.Message) << row.Text;
    }
}
