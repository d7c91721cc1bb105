<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Platinenvorlagen anordnen und drucken</source>
        <translation>Arrange circuit board artwork and print it at true size</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche für diesen Start: de oder en</source>
        <translation>Interface language for this run: de or en</translation>
    </message>
    <message>
        <source>Platinenlayout, das geöffnet wird</source>
        <translation>Board layout to open</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“, bekannt sind de und en.</source>
        <translation>Unknown language “%1”; choose de or en.</translation>
    </message>
</context>
<context>
    <name>app::StartFiles</name>
    <message>
        <source>Mehrere Dateien</source>
        <translation>Several Files</translation>
    </message>
    <message>
        <source>Ein Fenster zeigt ein Layout; geöffnet wurde nur die erste Datei. Nicht geöffnet:
%1</source>
        <translation>A window shows one layout, so only the first file was opened. Not opened:
%1</translation>
    </message>
</context>
<context>
    <name>ui::AnsiTextValidator</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 kann in einer Layoutdatei nicht gespeichert werden.</source>
        <translation>%1 cannot be stored in a layout file.</translation>
    </message>
    <message>
        <source>%1 können in einer Layoutdatei nicht gespeichert werden.</source>
        <translation>%1 cannot be stored in a layout file.</translation>
    </message>
</context>
<context>
    <name>ui::CoreTexts</name>
    <message>
        <source>Verarbeite Platine %1 ...</source>
        <translation>Processing board %1...</translation>
    </message>
    <message>
        <source>Komprimieren ...</source>
        <translation>Compressing...</translation>
    </message>
    <message>
        <source>Dekomprimieren ...</source>
        <translation>Decompressing...</translation>
    </message>
    <message>
        <source>Drucke Platine %1 ...</source>
        <translation>Printing board %1...</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß (%1 × %2 Bildpunkte).</source>
        <translation>The picture is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>Platine %1 hat mehr als 65535 Teile und kann nicht gespeichert werden</source>
        <translation>Board %1 has more than 65535 pieces and cannot be saved</translation>
    </message>
    <message>
        <source>Das Layout ist zu groß für eine Layoutdatei (4 GB und mehr)</source>
        <translation>The layout is too large for a layout file (4 GB or more)</translation>
    </message>
</context>
<context>
    <name>ui::PartCommands</name>
    <message>
        <source>Fehlende Informationen</source>
        <translation>Missing Information</translation>
    </message>
    <message>
        <source>Kein gültiges Windows-Bitmap. Nehme 254 dpi als Auflösung an.</source>
        <translation>Not a valid Windows bitmap. Assuming a resolution of 254 dpi.</translation>
    </message>
    <message>
        <source>Bitmapinformationen ungültig. Nehme 254 dpi als Auflösung an.</source>
        <translation>The bitmap information is invalid. Assuming a resolution of 254 dpi.</translation>
    </message>
    <message>
        <source>Platinenstück entfernen</source>
        <translation>Remove Piece</translation>
    </message>
    <message>
        <source>Wollen Sie das Platinenstück wirklich entfernen ?</source>
        <translation>Do you really want to remove this piece from the board?</translation>
    </message>
</context>
<context>
    <name>ui::PartProperties</name>
    <message>
        <source>Fehler bei der Eingabe</source>
        <translation>Input Error</translation>
    </message>
    <message>
        <source>Keine gültige Fließkommazahl</source>
        <translation>Not a valid number</translation>
    </message>
</context>
<context>
    <name>ui::PrintJob</name>
    <message>
        <source>Platinen</source>
        <translation>Circuit boards</translation>
    </message>
</context>
<context>
    <name>ui::PropertyRows</name>
    <message>
        <source>Originalbreite</source>
        <translation>Original width</translation>
    </message>
    <message>
        <source>Originalhöhe</source>
        <translation>Original height</translation>
    </message>
    <message>
        <source>Hor spiegeln</source>
        <translation>Mirror horiz.</translation>
    </message>
    <message>
        <source>Vert spiegeln</source>
        <translation>Mirror vert.</translation>
    </message>
    <message>
        <source>90° Drehen</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>SkalierungX</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>SkalierungY</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>Zielbeite</source>
        <translation>Target width</translation>
    </message>
    <message>
        <source>Zielhöhe</source>
        <translation>Target height</translation>
    </message>
    <message>
        <source>PositionX</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>PositionY</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Vert Speigeln</source>
        <translation>Mirror vert.</translation>
    </message>
</context>
<context>
    <name>ui::TForm1</name>
    <message>
        <source>Titel des Projekts</source>
        <translation>Project title</translation>
    </message>
    <message>
        <source>Fußnote groß</source>
        <translation>Big footnote</translation>
    </message>
    <message>
        <source>Fußnote klein</source>
        <translation>Small footnote</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter ...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Drucken ...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Drucker &amp;einrichten ...</source>
        <translation>Printer Set&amp;up...</translation>
    </message>
    <message>
        <source>Seiten&amp;ansicht</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Schnell &amp;zeichnen</source>
        <translation>&amp;Fast Drawing</translation>
    </message>
    <message>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Layout öffnen ...</source>
        <translation>Open Layout</translation>
    </message>
    <message>
        <source>Platinenlayouts (*.pla)</source>
        <translation>Board layouts (*.pla)</translation>
    </message>
    <message>
        <source>Layout speichern ...</source>
        <translation>Save Layout</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
</context>
<context>
    <name>ui::TForm2</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>ui::TForm3</name>
    <message>
        <source>Zurechtschneiden</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ui::TForm4</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ui::TPrinterSetupDialog</name>
    <message>
        <source>Drucker einrichten</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
