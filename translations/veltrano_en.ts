<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>EditMenu</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Vervielfältigen…</source>
        <translation>Step and &amp;Repeat…</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Korrektur für den Drucker „%1“ aktiv: %2</source>
        <translation>Correction active for the printer “%1”: %2</translation>
    </message>
    <message>
        <source>Korrektur für den Drucker „%1“ gespeichert: %2</source>
        <translation>Correction stored for the printer “%1”: %2</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ druckt ohne Korrektur.</source>
        <translation>The printer “%1” prints without correction.</translation>
    </message>
    <message>
        <source>Drucker kalibrieren</source>
        <translation>Calibrate Printer</translation>
    </message>
    <message>
        <source>Die gespeicherte Korrektur für den Drucker „%1“ ist ungültig und wird nicht verwendet. Kalibrieren Sie den Drucker mit „Datei“ → „Drucker kalibrieren ...“ neu.</source>
        <translation>The stored correction for the printer “%1” is invalid and is not used. Calibrate the printer again with “File” → “Calibrate Printer...”.</translation>
    </message>
    <message>
        <source>1 Kopie an „%1“ gesendet</source>
        <translation>1 copy sent to “%1”</translation>
    </message>
    <message>
        <source>%1 Kopien an „%2“ gesendet</source>
        <translation>%1 copies sent to “%2”</translation>
    </message>
    <message>
        <source>BMP-Bilder (*.bmp)</source>
        <translation>BMP images (*.bmp)</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Bogen exportieren</source>
        <translation>Export Sheet</translation>
    </message>
</context>
<context>
    <name>QtDialogService</name>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Don&apos;t Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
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
    <message>
        <source>Lizenz: GPL-3.0-or-later, GNU General Public License Version 3 oder neuer &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;</source>
        <translation>License: GPL-3.0-or-later, GNU General Public License version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;</translation>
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
    <name>picture::ImportChild</name>
    <message>
        <source>%1: Die Datei braucht länger als %2 s und wurde nicht importiert.</source>
        <translation>%1: The file needs more than %2 s and was not imported.</translation>
    </message>
    <message>
        <source>%1: Die Datei braucht mehr als %2 GB Speicher und wurde nicht importiert.</source>
        <translation>%1: The file needs more than %2 GB of memory and was not imported.</translation>
    </message>
    <message>
        <source>%1: Die Datei konnte nicht gelesen werden, das Importprogramm endete unerwartet.</source>
        <translation>%1: The file could not be read; the import program ended unexpectedly.</translation>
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
    <name>ui::BoardControls</name>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Vorlage hinzufügen</source>
        <translation>Add artwork</translation>
    </message>
    <message>
        <source>Teil entfernen</source>
        <translation>Remove piece</translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Toner-Transfer</source>
        <translation>Toner transfer</translation>
    </message>
    <message>
        <source>Positiv-Fotolack</source>
        <translation>Positive photoresist</translation>
    </message>
    <message>
        <source>Negativ-Film</source>
        <translation>Negative film</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>ui::BoardPanel</name>
    <message>
        <source>Eigenschaft ändern</source>
        <translation>Change Property</translation>
    </message>
    <message>
        <source>%1 ändern</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Platinenstück hinzufügen</source>
        <translation>Add Piece</translation>
    </message>
    <message>
        <source>Platinenstück entfernen</source>
        <translation>Remove Piece</translation>
    </message>
    <message>
        <source>Zentrieren</source>
        <translation>Centre</translation>
    </message>
</context>
<context>
    <name>ui::CalibrationDialog</name>
    <message>
        <source>Drucker kalibrieren</source>
        <translation>Calibrate Printer</translation>
    </message>
    <message>
        <source>Drucker: %1</source>
        <translation>Printer: %1</translation>
    </message>
    <message>
        <source>Bisher ist keine Korrektur gespeichert.</source>
        <translation>No correction is stored yet.</translation>
    </message>
    <message>
        <source>Gespeicherte Korrektur: %1</source>
        <translation>Stored correction: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Waagerechtes Lineal, 0 bis 180, gemessen in mm:</source>
        <translation>Horizontal ruler, 0 to 180, measured in mm:</translation>
    </message>
    <message>
        <source>Senkrechtes Lineal, 0 bis 270, gemessen in mm:</source>
        <translation>Vertical ruler, 0 to 270, measured in mm:</translation>
    </message>
    <message>
        <source>Faktoren:</source>
        <translation>Factors:</translation>
    </message>
    <message>
        <source>Bitte geben Sie beide gemessenen Längen in mm ein, z. B. %1.</source>
        <translation>Please enter both measured lengths in mm, e.g. %1.</translation>
    </message>
    <message>
        <source>Die gemessenen Längen ergeben die Faktoren %1. Erlaubt sind Faktoren von %2 bis %3; so weit weicht kein Drucker ab. Bitte messen Sie nach und prüfen Sie, ob die Seite ohne Anpassung an die Seitengröße (100 %) gedruckt wurde.</source>
        <translation>The measured lengths give the factors %1. Factors from %2 to %3 are allowed; no printer is off by that much. Please measure again, and check that the page was printed at 100 % without fitting it to the paper.</translation>
    </message>
    <message>
        <source>Zur Kontrolle druckt „Ansicht“ → „Prüfmarken drucken“ Maßstäbe von 100 mm und 50 mm neben jede Platine.</source>
        <translation>To check later prints, “View” → “Print Proof Marks” prints 100 mm and 50 mm scale bars beside each board.</translation>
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
        <source>Das Bild ist zu groß (%1 × %2 Bildpunkte) und damit größer als die Grenze von 600 MB.</source>
        <translation>The picture is too large (%1 × %2 pixels), beyond the limit of 600 MB.</translation>
    </message>
    <message>
        <source>Platine %1 hat mehr als 65535 Teile und kann nicht gespeichert werden</source>
        <translation>Board %1 has more than 65535 pieces and cannot be saved</translation>
    </message>
    <message>
        <source>Das Layout ist zu groß für eine Layoutdatei (4 GB und mehr)</source>
        <translation>The layout is too large for a layout file (4 GB or more)</translation>
    </message>
    <message>
        <source>Kalibrierseite</source>
        <translation>Calibration Page</translation>
    </message>
    <message>
        <source>Drucker: %1</source>
        <translation>Printer: %1</translation>
    </message>
    <message>
        <source>Auflösung: %1 × %2 dpi</source>
        <translation>Resolution: %1 × %2 dpi</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Messen Sie mit einem genauen Lineal die Länge des waagerechten Lineals von 0 bis 180 mm und die des senkrechten von 0 bis 270 mm, jeweils von der Mitte des Striches bei 0 bis zur Mitte des letzten Striches, und geben Sie beide Längen im Dialog „Drucker kalibrieren“ ein. Drucken Sie diese Seite ohne Anpassung an die Seitengröße (100 %).</source>
        <translation>With an accurate ruler, measure the length of the horizontal ruler from 0 to 180 mm and that of the vertical one from 0 to 270 mm, each from the middle of the tick at 0 to the middle of the last tick, and enter both lengths in the “Calibrate Printer” dialog. Print this page without fitting it to the page size (100 %).</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>das Dateisystem ist nur lesbar</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>kein Platz mehr frei</source>
        <translation>no space left</translation>
    </message>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>dort ist ein Ordner</source>
        <translation>a folder is in the way</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>die Verknüpfung führt zu keiner Datei</source>
        <translation>the link leads to no file</translation>
    </message>
    <message>
        <source>Die %1-Datei ist fehlerhaft.</source>
        <translation>The %1 file is damaged.</translation>
    </message>
    <message>
        <source>Die %1-Datei ist unvollständig.</source>
        <translation>The %1 file is incomplete.</translation>
    </message>
    <message>
        <source>kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, PDF, SVG).</source>
        <translation>not a supported picture format (BMP, PNG, TIFF, JPEG, PDF, SVG).</translation>
    </message>
    <message>
        <source>Die SVG-Datei ist entpackt größer als 256 MB.</source>
        <translation>The SVG file unpacks to more than 256 MB.</translation>
    </message>
    <message>
        <source>Die PDF-Datei ist fehlerhaft und kann nicht gelesen werden.</source>
        <translation>The PDF file is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>Die PDF-Datei ist verschlüsselt und kann ohne Kennwort nicht gelesen werden.</source>
        <translation>The PDF file is encrypted and cannot be read without a password.</translation>
    </message>
    <message>
        <source>Die PDF-Datei hat keine Seite %1.</source>
        <translation>The PDF file has no page %1.</translation>
    </message>
    <message>
        <source>Die PDF-Seite kann nicht gezeichnet werden.</source>
        <translation>The PDF page cannot be drawn.</translation>
    </message>
    <message>
        <source>Die SVG-Datei ist fehlerhaft und kann nicht gelesen werden.</source>
        <translation>The SVG file is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>Die SVG-Datei kann nicht gezeichnet werden.</source>
        <translation>The SVG file cannot be drawn.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Die schmalste Blende (%1 mm) ist bei %2 dpi schmaler als 1,5 Bildpunkte und übersteht das Drucken vielleicht nicht.</source>
        <translation>The narrowest aperture (%1 mm) is narrower than 1.5 pixels at %2 dpi and may not survive printing.</translation>
    </message>
    <message>
        <source>Die Datei zeichnet nichts.</source>
        <translation>The file draws nothing.</translation>
    </message>
    <message>
        <source>Weder eine Gerber- noch eine Excellon-Datei.</source>
        <translation>Neither a Gerber nor an Excellon file.</translation>
    </message>
    <message>
        <source>Der Gerber-Satz ist zu groß.</source>
        <translation>The Gerber set is too large.</translation>
    </message>
    <message>
        <source>Die ZIP-Datei ist fehlerhaft.</source>
        <translation>The zip file is damaged.</translation>
    </message>
    <message>
        <source>Weder ein Ordner noch eine lesbare ZIP-Datei.</source>
        <translation>Neither a folder nor a readable zip file.</translation>
    </message>
    <message>
        <source>Die Auflösung muss zwischen 25 und 9600 dpi liegen.</source>
        <translation>The resolution must lie between 25 and 9600 dpi.</translation>
    </message>
    <message>
        <source>Blende D%1 ist nicht definiert</source>
        <translation>Aperture D%1 is not defined</translation>
    </message>
    <message>
        <source>Makro %1 ist nicht definiert</source>
        <translation>Macro %1 is not defined</translation>
    </message>
    <message>
        <source>Werkzeug T%1 ist nicht definiert</source>
        <translation>Tool T%1 is not defined</translation>
    </message>
    <message>
        <source>Befehl %1 wird nicht unterstützt</source>
        <translation>Command %1 is not supported</translation>
    </message>
    <message>
        <source>%1 erwartet statt &quot;%2&quot;</source>
        <translation>%1 expected instead of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&apos;*&apos; am Ende des Befehls erwartet</source>
        <translation>&apos;*&apos; expected at the end of the command</translation>
    </message>
    <message>
        <source>&apos;*&apos; erwartet vor &apos;%&apos;</source>
        <translation>&apos;*&apos; expected before &apos;%&apos;</translation>
    </message>
    <message>
        <source>schließendes &apos;%&apos; erwartet</source>
        <translation>closing &apos;%&apos; expected</translation>
    </message>
    <message>
        <source>&apos;=&apos; erwartet in &quot;%1&quot;</source>
        <translation>&apos;=&apos; expected in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>AB erwartet: Blendenblock nicht abgeschlossen</source>
        <translation>AB expected: aperture block not closed</translation>
    </message>
    <message>
        <source>AB ohne offenen Blendenblock</source>
        <translation>AB without an open aperture block</translation>
    </message>
    <message>
        <source>ABD10 oder höher erwartet</source>
        <translation>ABD10 or higher expected</translation>
    </message>
    <message>
        <source>ASAXBY oder ASAYBX erwartet</source>
        <translation>ASAXBY or ASAYBX expected</translation>
    </message>
    <message>
        <source>Ausdruck zu tief verschachtelt</source>
        <translation>Expression nested too deeply</translation>
    </message>
    <message>
        <source>Belichtung 0 oder 1 erwartet</source>
        <translation>Exposure 0 or 1 expected</translation>
    </message>
    <message>
        <source>Blende (D10 oder höher) erwartet</source>
        <translation>Aperture (D10 or higher) expected</translation>
    </message>
    <message>
        <source>Blende %1: %2 bis %3 Werte erwartet</source>
        <translation>Aperture %1: %2 to %3 values expected</translation>
    </message>
    <message>
        <source>Blende P: 3 bis 12 Ecken erwartet</source>
        <translation>Aperture P: 3 to 12 vertices expected</translation>
    </message>
    <message>
        <source>Blendengröße darf nicht negativ sein</source>
        <translation>Aperture size must not be negative</translation>
    </message>
    <message>
        <source>Blendennummer D10 oder höher erwartet</source>
        <translation>Aperture number D10 or higher expected</translation>
    </message>
    <message>
        <source>Blendenform %1 ist unbekannt</source>
        <translation>Aperture template %1 is unknown</translation>
    </message>
    <message>
        <source>Blöcke tiefer als %1 Stufen verschachtelt</source>
        <translation>Blocks nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>D01, D02 oder D03 erwartet</source>
        <translation>D01, D02 or D03 expected</translation>
    </message>
    <message>
        <source>D03 in einer Fläche (G36) ist nicht erlaubt</source>
        <translation>D03 is not allowed in a region (G36)</translation>
    </message>
    <message>
        <source>Division durch null im Makro</source>
        <translation>Division by zero in the macro</translation>
    </message>
    <message>
        <source>Drehung 0, 90, 180 oder 270 erwartet</source>
        <translation>Rotation 0, 90, 180 or 270 expected</translation>
    </message>
    <message>
        <source>Ergebnis des Ausdrucks &quot;%1&quot; ist zu groß</source>
        <translation>Result of the expression &quot;%1&quot; is too large</translation>
    </message>
    <message>
        <source>G01, G02 oder G03 erwartet</source>
        <translation>G01, G02 or G03 expected</translation>
    </message>
    <message>
        <source>G36 in einer offenen Fläche</source>
        <translation>G36 in an open region</translation>
    </message>
    <message>
        <source>G37 erwartet: Fläche nicht abgeschlossen</source>
        <translation>G37 expected: region not closed</translation>
    </message>
    <message>
        <source>G37 ohne G36</source>
        <translation>G37 without G36</translation>
    </message>
    <message>
        <source>I, J oder A erwartet in %1</source>
        <translation>I, J or A expected in %1</translation>
    </message>
    <message>
        <source>IPPOS oder IPNEG erwartet</source>
        <translation>IPPOS or IPNEG expected</translation>
    </message>
    <message>
        <source>Koordinate außerhalb von ±1 m</source>
        <translation>Coordinate beyond ±1 m</translation>
    </message>
    <message>
        <source>Koordinate X oder Y erwartet</source>
        <translation>Coordinate X or Y expected</translation>
    </message>
    <message>
        <source>LMN, LMX, LMY oder LMXY erwartet</source>
        <translation>LMN, LMX, LMY or LMXY expected</translation>
    </message>
    <message>
        <source>LPD oder LPC erwartet</source>
        <translation>LPD or LPC expected</translation>
    </message>
    <message>
        <source>LZ, TZ oder ein Zahlenmuster wie 000.000 erwartet statt %1</source>
        <translation>LZ, TZ or a number pattern such as 000.000 expected instead of %1</translation>
    </message>
    <message>
        <source>MOMM oder MOIN erwartet</source>
        <translation>MOMM or MOIN expected</translation>
    </message>
    <message>
        <source>Makro-Grundform %1 wird nicht unterstützt</source>
        <translation>Macro primitive %1 is not supported</translation>
    </message>
    <message>
        <source>Makro-Grundform %1: %2 Werte erwartet</source>
        <translation>Macro primitive %1: %2 values expected</translation>
    </message>
    <message>
        <source>Makro-Grundform 1: Durchmesser darf nicht negativ sein</source>
        <translation>Macro primitive 1: diameter must not be negative</translation>
    </message>
    <message>
        <source>Makro-Grundform 4: Zahl der Ecken erwartet</source>
        <translation>Macro primitive 4: number of vertices expected</translation>
    </message>
    <message>
        <source>Makro-Grundform 5: 3 bis 12 Ecken erwartet</source>
        <translation>Macro primitive 5: 3 to 12 vertices expected</translation>
    </message>
    <message>
        <source>Makro-Grundform 7: Außendurchmesser größer als Innendurchmesser erwartet</source>
        <translation>Macro primitive 7: outer diameter larger than inner diameter expected</translation>
    </message>
    <message>
        <source>Makroname erwartet</source>
        <translation>Macro name expected</translation>
    </message>
    <message>
        <source>Maßeinheit (MOMM, MOIN, G70 oder G71) erwartet</source>
        <translation>Unit (MOMM, MOIN, G70 or G71) expected</translation>
    </message>
    <message>
        <source>Maßstab über 0 und bis 1000 erwartet</source>
        <translation>Scale above 0 and up to 1000 expected</translation>
    </message>
    <message>
        <source>Mit Blende D%1 kann nicht gezogen werden, nur mit runden oder rechteckigen Blenden</source>
        <translation>Aperture D%1 cannot draw lines, only round or rectangular apertures can</translation>
    </message>
    <message>
        <source>Mit Blende D%1 kann nicht gezogen werden, nur mit runden Blenden</source>
        <translation>Aperture D%1 cannot draw arcs, only round apertures can</translation>
    </message>
    <message>
        <source>SF mit zwei gleichen Faktoren über 0 erwartet</source>
        <translation>SF with two equal factors above 0 expected</translation>
    </message>
    <message>
        <source>Werkzeug (T1 oder höher) erwartet</source>
        <translation>Tool (T1 or higher) expected</translation>
    </message>
    <message>
        <source>Werkzeugangabe wie T1C0.8 erwartet</source>
        <translation>Tool definition such as T1C0.8 expected</translation>
    </message>
    <message>
        <source>Werkzeugdurchmesser (C) erwartet</source>
        <translation>Tool diameter (C) expected</translation>
    </message>
    <message>
        <source>Werkzeugdurchmesser darf nicht negativ sein</source>
        <translation>Tool diameter must not be negative</translation>
    </message>
    <message>
        <source>Wert außerhalb von ±1 m</source>
        <translation>Value beyond ±1 m</translation>
    </message>
    <message>
        <source>Wiederholungen X und Y ab 1 erwartet</source>
        <translation>Repeats X and Y from 1 expected</translation>
    </message>
    <message>
        <source>Zahlenformat (FS) erwartet</source>
        <translation>Number format (FS) expected</translation>
    </message>
    <message>
        <source>Zahlenformat wie FSLAX26Y26 erwartet</source>
        <translation>Number format such as FSLAX26Y26 expected</translation>
    </message>
    <message>
        <source>mehr als %1 Bildelemente</source>
        <translation>more than %1 image objects</translation>
    </message>
    <message>
        <source>Drehwinkel erwartet</source>
        <translation>Rotation angle expected</translation>
    </message>
    <message>
        <source>Koordinate</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Blendenwert</source>
        <translation>Aperture value</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>G-Code</source>
        <translation>G code</translation>
    </message>
    <message>
        <source>D-Code</source>
        <translation>D code</translation>
    </message>
    <message>
        <source>M-Code</source>
        <translation>M code</translation>
    </message>
    <message>
        <source>Satznummer</source>
        <translation>Sequence number</translation>
    </message>
    <message>
        <source>Makro-Grundform</source>
        <translation>Macro primitive</translation>
    </message>
    <message>
        <source>Werkzeugnummer</source>
        <translation>Tool number</translation>
    </message>
    <message>
        <source>Werkzeugdurchmesser</source>
        <translation>Tool diameter</translation>
    </message>
    <message>
        <source>Blendennummer</source>
        <translation>Aperture number</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Maßstab</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Drehung 0, 90, 180 oder 270</source>
        <translation>Rotation 0, 90, 180 or 270</translation>
    </message>
    <message>
        <source>Wert nach %1</source>
        <translation>Value after %1</translation>
    </message>
</context>
<context>
    <name>ui::DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui::ForeignFile</name>
    <message>
        <source>%1 ist keine Veltrano-Layoutdatei.</source>
        <translation>%1 is not a Veltrano layout file.</translation>
    </message>
    <message>
        <source>Bilder werden mit „Vorlage importieren…“ hinzugefügt.</source>
        <translation>Pictures are added with “Import Artwork…”.</translation>
    </message>
</context>
<context>
    <name>ui::GerberSetDialog</name>
    <message>
        <source>Gerber-Satz importieren</source>
        <translation>Import Gerber Set</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Erkannt als</source>
        <translation>Identified as</translation>
    </message>
    <message>
        <source>Verwenden als</source>
        <translation>Use as</translation>
    </message>
    <message>
        <source>Bohrungen übernehmen</source>
        <translation>Merge drill holes</translation>
    </message>
    <message>
        <source>Platinen</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Platine 1</source>
        <translation>Board 1</translation>
    </message>
    <message>
        <source>Platine 2</source>
        <translation>Board 2</translation>
    </message>
    <message>
        <source>Umriss zeichnen</source>
        <translation>Draw outline</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Bohrlöcher</source>
        <translation>Drill holes</translation>
    </message>
    <message>
        <source>als Zentrierpunkt</source>
        <translation>as centring dot</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>in voller Größe</source>
        <translation>at full size</translation>
    </message>
    <message>
        <source>nicht zeigen</source>
        <translation>not shown</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Kupfer oben</source>
        <translation>Top copper</translation>
    </message>
    <message>
        <source>Kupfer unten</source>
        <translation>Bottom copper</translation>
    </message>
    <message>
        <source>Kupfer innen</source>
        <translation>Inner copper</translation>
    </message>
    <message>
        <source>Bohrungen</source>
        <translation>Drill holes</translation>
    </message>
    <message>
        <source>Umriss</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>nicht verwenden</source>
        <translation>do not use</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>Lötstopplack</source>
        <translation>solder mask</translation>
    </message>
    <message>
        <source>Bestückungsdruck</source>
        <translation>legend</translation>
    </message>
    <message>
        <source>Lotpaste</source>
        <translation>solder paste</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>X2-Attribut</source>
        <translation>X2 attribute</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>content</translation>
    </message>
    <message>
        <source>unbekannt, bitte wählen</source>
        <translation>unknown, please choose</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 (nach %2)</source>
        <translation>%1 (by %2)</translation>
    </message>
</context>
<context>
    <name>ui::GerberSetImport</name>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Gerber-Satz importieren: ZIP-Datei oder eine Datei des Ordners</source>
        <translation>Import Gerber Set: a zip file or any file of the folder</translation>
    </message>
    <message>
        <source>Gerber-Sätze (*.zip *.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.drl *.xln *.drd *.exc);;Alle Dateien (*)</source>
        <translation>Gerber sets (*.zip *.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.drl *.xln *.drd *.exc);;All files (*)</translation>
    </message>
    <message>
        <source>Gerber-Satz importieren</source>
        <translation>Import Gerber Set</translation>
    </message>
    <message>
        <source>%1 enthält keine Gerber- oder Bohrdateien.</source>
        <translation>%1 holds no Gerber or drill files.</translation>
    </message>
    <message>
        <source>&amp;Gerber-Satz importieren…</source>
        <translation>Import &amp;Gerber Set…</translation>
    </message>
</context>
<context>
    <name>ui::HelpMenu</name>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick Guide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Veltrano %1&lt;/h3&gt;&lt;p&gt;Legt Platinenvorlagen auf zwei Platinen von 16 × 10 cm eines A4-Blatts und druckt sie in wahrer Größe.&lt;/p&gt;&lt;p&gt;Lizenz: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Verwendete Bibliotheken:&lt;/p&gt;&lt;table&gt;%2&lt;/table&gt;</source>
        <translation>&lt;h3&gt;Veltrano %1&lt;/h3&gt;&lt;p&gt;Lays out circuit-board artwork on two 16 × 10 cm boards of an A4 sheet and prints it at true size.&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Libraries used:&lt;/p&gt;&lt;table&gt;%2&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Kurzanleitung&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1. Importieren.&lt;/b&gt; „Datei“ → „Vorlage importieren…“ (Ctrl+I), „+“ neben einer Platine oder ein Bild auf die Platine ziehen. Im Zuschneidedialog den Ausschnitt und die Schwelle wählen und „Fertig“ drücken.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Platzieren.&lt;/b&gt; Das Teil mit der Maus ziehen oder mit den Pfeiltasten schieben (mit Umschalt in Millimeterschritten). Position, Skalierung, Spiegeln und Drehen stehen in der Tabelle rechts; ein Rechtsklick auf ein Teil bietet Kopieren auf die andere Platine, Duplizieren und Zentrieren. Rot umrandete Teile ragen über die Platine hinaus.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Drucken.&lt;/b&gt; „Datei“ → „Seitenansicht“ zeigt das Blatt, „Drucken ...“ druckt es in wahrer Größe. „Verfahren“ und „Seite“ über der Tabelle stellen Spiegeln, Invertieren und „Schwarz“ für Toner, Fotolack oder Film ein. Mit „Ansicht“ → „Prüfmarken drucken“ kommen Maßstäbe von 100 und 50 mm aufs Blatt, an denen ein Lineal die wahre Größe prüft.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Kalibrieren.&lt;/b&gt; „Datei“ → „Drucker kalibrieren ...“ druckt eine Messseite; die gemessenen Längen eintragen, dann druckt dieser Drucker maßhaltig.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quick Guide&lt;/h3&gt;&lt;p&gt;&lt;b&gt;1. Import.&lt;/b&gt; “File” → “Import Artwork…” (Ctrl+I), “+” beside a board, or drag a picture onto the board. In the crop dialog choose the area and the threshold and press “Done”.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Place.&lt;/b&gt; Drag the piece with the mouse or move it with the arrow keys (with Shift in millimetre steps). Position, scale, mirroring and turning are in the table on the right; a right click on a piece offers copying to the other board, duplicating and centring. Pieces outlined in red reach past the board.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Print.&lt;/b&gt; “File” → “Print Preview” shows the sheet, “Print ...” prints it at true size. “Process” and “Side” above the table set mirroring, inversion and “Black” for toner, photoresist or film. “View” → “Print Proof Marks” adds 100 and 50 mm scale bars to the sheet, so a ruler checks the true size.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Calibrate.&lt;/b&gt; “File” → “Calibrate Printer ...” prints a measuring page; enter the measured lengths, and that printer prints true to size.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Über Veltrano</source>
        <translation>About Veltrano</translation>
    </message>
</context>
<context>
    <name>ui::ImportProgress</name>
    <message>
        <source>Bild einlesen</source>
        <translation>Reading picture</translation>
    </message>
    <message>
        <source>Lese %1 ...</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui::LayoutDocument</name>
    <message>
        <source>Position ändern</source>
        <translation>Move Piece</translation>
    </message>
    <message>
        <source>Schwarz ändern</source>
        <translation>Change Black</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Verfahren ändern</source>
        <translation>Change Process</translation>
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
    <message>
        <source>Keine Auflösung im Bild gespeichert. Nehme 254 dpi als Auflösung an.</source>
        <translation>The picture states no resolution. Assuming a resolution of 254 dpi.</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>Bei dieser Linienbreite bleibt vom Platinenstück nichts Schwarzes übrig. Trotzdem übernehmen?</source>
        <translation>At this line width nothing black is left of the piece. Use it anyway?</translation>
    </message>
    <message>
        <source>Alle Vorlagen (*.bmp *.png *.tif *.tiff *.jpg *.jpeg *.pdf *.svg *.svgz *.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot *.drl *.xln *.drd *.exc *.txt);;PNG-Bilder (*.png);;TIFF-Bilder (*.tif *.tiff);;JPEG-Bilder (*.jpg *.jpeg);;PDF-Dokumente (*.pdf);;SVG-Grafiken (*.svg *.svgz);;Gerber- und Bohrdateien (*.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot *.drl *.xln *.drd *.exc *.txt);;Bitmaps (*.bmp);;Alle Dateien (*)</source>
        <translation>All artwork (*.bmp *.png *.tif *.tiff *.jpg *.jpeg *.pdf *.svg *.svgz *.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot *.drl *.xln *.drd *.exc *.txt);;PNG images (*.png);;TIFF images (*.tif *.tiff);;JPEG images (*.jpg *.jpeg);;PDF documents (*.pdf);;SVG drawings (*.svg *.svgz);;Gerber and drill files (*.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot *.drl *.xln *.drd *.exc *.txt);;Bitmaps (*.bmp);;All files (*)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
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
    <name>ui::PieceMenu</name>
    <message>
        <source>Auf andere Platine kopieren</source>
        <translation>Copy to Other Board</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zentrieren</source>
        <translation>Centre</translation>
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
</context>
<context>
    <name>ui::PiecesOutside</name>
    <message>
        <source>„%1“ ragt über Platine %2 hinaus.</source>
        <translation>“%1” reaches past board %2.</translation>
    </message>
    <message>
        <source>„%1“ (Platine %2)</source>
        <translation>“%1” (board %2)</translation>
    </message>
    <message>
        <source>%1 Teile ragen über die Platine hinaus: %2</source>
        <translation>%1 pieces reach past the board: %2</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>1 Teil ragt über die Platine hinaus. Trotzdem drucken?</source>
        <translation>1 piece reaches past the board. Print anyway?</translation>
    </message>
    <message>
        <source>%1 Teile ragen über die Platine hinaus. Trotzdem drucken?</source>
        <translation>%1 pieces reach past the board. Print anyway?</translation>
    </message>
</context>
<context>
    <name>ui::PrintJob</name>
    <message>
        <source>Platinen</source>
        <translation>Circuit boards</translation>
    </message>
    <message>
        <source>Kalibrierseite</source>
        <translation>Calibration page</translation>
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
    <name>ui::RecentLayoutsMenu</name>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recent Layouts</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Das Layout „%1“ gibt es nicht mehr. Es wurde aus der Liste entfernt.</source>
        <translation>The layout “%1” no longer exists. It has been removed from the list.</translation>
    </message>
</context>
<context>
    <name>ui::RenderDialog</name>
    <message>
        <source>Dokument einlesen</source>
        <translation>Import Document</translation>
    </message>
    <message>
        <source> von %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
</context>
<context>
    <name>ui::RepeatDialog</name>
    <message>
        <source>Vervielfältigen</source>
        <translation>Step and Repeat</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Gap</translation>
    </message>
</context>
<context>
    <name>ui::RepeatGridQuestion</name>
    <message>
        <source>Vervielfältigen</source>
        <translation>Step and Repeat</translation>
    </message>
    <message>
        <source>Neben dem Platinenstück passt keine Kopie auf die Platine.</source>
        <translation>There is no room on the board for a copy beside the piece.</translation>
    </message>
    <message>
        <source>%1 × %2 Stück passen nicht auf die Platine, %3 × %4 Stück passen. So viele setzen?</source>
        <translation>%1 × %2 pieces do not fit on the board, %3 × %4 pieces do. Place that many?</translation>
    </message>
</context>
<context>
    <name>ui::SheetExportDialog</name>
    <message>
        <source>Bogen exportieren</source>
        <translation>Export Sheet</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Druckerkorrektur</source>
        <translation>Printer correction</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>PDF-Dokument</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>PNG-Bild (1 Bit)</source>
        <translation>PNG image (1 bit)</translation>
    </message>
    <message>
        <source>BMP-Bild (1 Bit)</source>
        <translation>BMP image (1 bit)</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>ui::SheetMarksMenu</name>
    <message>
        <source>&amp;Prüfmarken drucken</source>
        <translation>Print &amp;Proof Marks</translation>
    </message>
    <message>
        <source>Pass&amp;kreuze drucken</source>
        <translation>Print Registration &amp;Crosses</translation>
    </message>
</context>
<context>
    <name>ui::SheetTextFields</name>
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
</context>
<context>
    <name>ui::TForm1</name>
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
        <source>Drucker &amp;kalibrieren ...</source>
        <translation>&amp;Calibrate Printer...</translation>
    </message>
    <message>
        <source>Titel ändern</source>
        <translation>Change Title</translation>
    </message>
    <message>
        <source>Fußnote groß ändern</source>
        <translation>Change Big Footnote</translation>
    </message>
    <message>
        <source>Fußnote klein ändern</source>
        <translation>Change Small Footnote</translation>
    </message>
    <message>
        <source>Vorlage &amp;importieren…</source>
        <translation>&amp;Import Artwork…</translation>
    </message>
    <message>
        <source>Bogen e&amp;xportieren…</source>
        <translation>E&amp;xport Sheet…</translation>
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
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Schwarzweiß-Vorschau</source>
        <translation>Black-and-white preview</translation>
    </message>
    <message>
        <source>Linien ±µm</source>
        <translation>Lines ±µm</translation>
    </message>
    <message>
        <source>Auf Inhalt</source>
        <translation>Crop to content</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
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
    <message>
        <source>Ganze Seite</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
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
<context>
    <name>ui::UnsavedChanges</name>
    <message>
        <source>Das Layout wurde geändert. Änderungen speichern?</source>
        <translation>The layout has been changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>ui::ViewMarks</name>
    <message>
        <source>Vorlage mit + oder Ctrl+I hinzufügen, oder hierher ziehen</source>
        <translation>Add artwork with + or Ctrl+I, or drag it here</translation>
    </message>
</context>
</TS>
