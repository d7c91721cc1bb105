// Which layer a file is: its X2 attribute first, then the file-name conventions, then content.
#include <gtest/gtest.h>

#include "gerber/LayerIdentity.h"

using namespace gerber;

// The third word of each result tells which source decided, so a row fails even when the right
// layer was found by the wrong means.
TEST(LayerIdentityTest, FilesAreIdentifiedByAttributeNameOrContent) {
    struct Row {
        const char* Name;
        const char* Bytes;
        const char* Expected;  // kind, side, how
    };
    // Neither text carries a file function, so rows using them can be decided only by the name or
    // by the kind of content.
    const char* gerber = "%FSLAX26Y26*%\n%MOMM*%\n";
    const char* excellon = "M48\nMETRIC\nT1C0.8\n%\n";
    // The second row has an attribute and a telling name that agree; only the reported source
    // shows that the attribute comes first. An attribute also makes x.gbr a drill file. Upper and
    // lower case endings both count. The ending .txt decides nothing: the drill file is known by
    // its content, and the readme stays unknown. Gerber content alone does not tell the layer, as
    // layer7.gbr shows.
    const Row rows[] = {
        {"board.gbr", "%TF.FileFunction,Copper,L2,Bot*%\n", "Kupfer unten X2-Attribut"},
        {"board-F_Cu.gbr", "G04 #@! TF.FileFunction,Copper,L1,Top*\n", "Kupfer oben X2-Attribut"},
        {"x.gbr", "%TF.FileFunction,Profile,NP*%\n", "Umriss - X2-Attribut"},
        {"x.gbr", "%TF.FileFunction,Plated,1,2,PTH*%\n", "Bohrungen - X2-Attribut"},
        {"x.drl", "; #@! TF.FileFunction,NonPlated,1,2,NPTH\n", "Bohrungen - X2-Attribut"},
        {"x.gbr", "%TF.FileFunction,Soldermask,Top*%\n", "Lötstopplack oben X2-Attribut"},
        {"board-F_Cu.gbr", gerber, "Kupfer oben Dateiname"},
        {"board-B_Cu.gbr", gerber, "Kupfer unten Dateiname"},
        {"board-Edge_Cuts.gm1", gerber, "Umriss - Dateiname"},
        {"BOARD.GTL", gerber, "Kupfer oben Dateiname"},
        {"board.gbl", gerber, "Kupfer unten Dateiname"},
        {"board.GKO", gerber, "Umriss - Dateiname"},
        {"board.cmp", gerber, "Kupfer oben Dateiname"},
        {"board.sol", gerber, "Kupfer unten Dateiname"},
        {"board.GTO", gerber, "Bestückungsdruck oben Dateiname"},
        {"dir/board.drl", excellon, "Bohrungen - Dateiname"},
        {"board.xln", excellon, "Bohrungen - Dateiname"},
        {"board.DRD", excellon, "Bohrungen - Dateiname"},
        {"board_drill.TXT", excellon, "Bohrungen - Inhalt"},
        {"readme.txt", "Dies ist kein Bohrplan.\n", "unbekannt - unbekannt"},
        {"layer7.gbr", gerber, "unbekannt - unbekannt"},
    };
    for (const Row& row : rows) {
        const LayerIdentity identity = IdentifyLayer(row.Name, row.Bytes);
        EXPECT_EQ(
            KindName(identity.Kind) + " " + SideName(identity.Side) + " " + HowName(identity.How),
            row.Expected)
            << row.Name;
    }
}
