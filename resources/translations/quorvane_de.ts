<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Amortization Calculator</source>
        <translation>Tilgungsrechner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AmortizationWindow</name>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Extra Principal:</source>
        <translation>Sondertilgung:</translation>
    </message>
    <message>
        <source>Interest Saved:</source>
        <translation>Zinsersparnis:</translation>
    </message>
    <message>
        <source>Payments Saved:</source>
        <translation>Ersparte Raten:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Loan summary</source>
        <translation>Darlehensübersicht</translation>
    </message>
    <message>
        <source>&amp;Number of Payments</source>
        <translation>&amp;Anzahl Raten</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>P&amp;rincipal</source>
        <translation>Darle&amp;hensbetrag</translation>
    </message>
    <message>
        <source>Payment &amp;Amount</source>
        <translation>&amp;Ratenbetrag</translation>
    </message>
    <message>
        <source>&amp;Balloon</source>
        <translation>Rest&amp;schuld</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Quorvane Software on the Web...</source>
        <translation>Quorvane Software im Web...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields?</source>
        <translation>Möchten Sie wirklich alle Felder leeren?</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Export Schedule…</source>
        <translation>Tilgungsplan e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als PD&amp;F speichern…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Tilgungsplan exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Loan &amp;Overview</source>
        <translation>Darlehens&amp;übersicht</translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Applied Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Applied Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total Principal</source>
        <translation>Tilgung gesamt</translation>
    </message>
    <message>
        <source>Total Extra</source>
        <translation>Sondertilg. gesamt</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Extra Principal</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Interest Saved</source>
        <translation>Zinsersparnis</translation>
    </message>
    <message>
        <source>Payments Saved</source>
        <translation>Ersparte Raten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help is not available: the help file
%1
is missing or cannot be read.</source>
        <translation>Die Hilfe ist nicht verfügbar: Die Hilfedatei
%1
fehlt oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Type in the keyword to find:</source>
        <translation>&amp;Suchbegriff eingeben:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>Hilfe zu %1 - %2</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Ratenbetrag</translation>
    </message>
    <message>
        <source>Extra Principal</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Interest Rate cannot be zero.</source>
        <translation>Der Zinssatz darf nicht null sein.</translation>
    </message>
    <message>
        <source>Number of Payments cannot be less than two.</source>
        <translation>Die Anzahl Raten darf nicht kleiner als zwei sein.</translation>
    </message>
    <message>
        <source>Number of Payments is too large.</source>
        <translation>Die Anzahl Raten ist zu groß.</translation>
    </message>
    <message>
        <source>%1 is not a valid number.</source>
        <translation>%1 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>These figures are out of range for this calculation.</source>
        <translation>Diese Werte liegen außerhalb des Bereichs dieser Berechnung.</translation>
    </message>
    <message>
        <source>Number of Payments cannot be calculated without Payment Amount and Principal.</source>
        <translation>Die Anzahl Raten kann ohne Ratenbetrag und Darlehensbetrag nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Principal and Payment Amount Required.</source>
        <translation>Darlehensbetrag und Ratenbetrag erforderlich.</translation>
    </message>
    <message>
        <source>Payment Amount is too small to repay the Principal.</source>
        <translation>Der Ratenbetrag ist zu klein, um den Darlehensbetrag zu tilgen.</translation>
    </message>
    <message>
        <source>Schedule cannot be calculated without Number Of Payments, Interest Rate, and Principal.</source>
        <translation>Der Tilgungsplan kann ohne Anzahl Raten, Zinssatz und Darlehensbetrag nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Number of Payments must be divisible by 12.</source>
        <translation>Die Anzahl Raten muss durch 12 teilbar sein.</translation>
    </message>
    <message>
        <source>You must create a schedule before printing.</source>
        <translation>Sie müssen einen Tilgungsplan erstellen, bevor Sie drucken.</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>Der Tilgungsplan konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>You must create a schedule before exporting.</source>
        <translation>Sie müssen einen Tilgungsplan erstellen, bevor Sie exportieren.</translation>
    </message>
    <message>
        <source>The schedule could not be saved.</source>
        <translation>Der Tilgungsplan konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Tilgungs-</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>rechner</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>This program is protected by copyright law; choose About on the Help menu for the terms of use.</source>
        <translation>Dieses Programm ist urheberrechtlich geschützt; die Nutzungsbedingungen stehen unter „Über...“ im Menü „Hilfe“.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or distributing it, in whole or in part, without the written permission of %1 is not allowed and may lead to civil and criminal penalties.</source>
        <translation>Warnung: Dieses Programm ist urheberrechtlich geschützt. Es ganz oder teilweise ohne die schriftliche Erlaubnis von %1 zu kopieren oder weiterzugeben, ist nicht gestattet und kann zivil- und strafrechtlich verfolgt werden.</translation>
    </message>
    <message>
        <source>Quorvane Amortization Calculator</source>
        <translation>Quorvane Tilgungsrechner</translation>
    </message>
</context>
<context>
    <name>exporting</name>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>overview</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>With the extra</source>
        <translation>Mit Sondertilgung</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Without the extra</source>
        <translation>Ohne Sondertilgung</translation>
    </message>
    <message>
        <source>Paid off %1</source>
        <translation>Getilgt am %1</translation>
    </message>
    <message>
        <source>Without the extra, paid off %1</source>
        <translation>Ohne Sondertilgung getilgt am %1</translation>
    </message>
    <message>
        <source>Loan Overview</source>
        <translation>Darlehensübersicht</translation>
    </message>
    <message>
        <source>Create a schedule to see its overview.</source>
        <translation>Erstellen Sie einen Tilgungsplan, um seine Übersicht zu sehen.</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Yearly Totals</source>
        <translation>Jahressummen</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;SVG Image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>Das Bild konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Paid off %1 with payment %2 of %3 · final payment %4 · total interest %5 · total paid %6</source>
        <translation>Getilgt am %1 mit Rate %2 von %3 · letzte Rate %4 · Zinsen gesamt %5 · gezahlt gesamt %6</translation>
    </message>
    <message>
        <source> · without the extra: %1, total interest %2</source>
        <translation> · ohne Sondertilgung: %1, Zinsen gesamt %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Balance at Year End</source>
        <translation>Restschuld am Jahresende</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
</context>
</TS>
