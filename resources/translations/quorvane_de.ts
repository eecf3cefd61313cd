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
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Zahlweise:</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>14-täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>14-täglich beschleunigt</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Wöchentlich beschleunigt</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Verzinsung:</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>Mit jeder Rate</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation>Dar&amp;lehen</translation>
    </message>
    <message>
        <source>&amp;Rate Changes…</source>
        <translation>&amp;Zinsänderungen…</translation>
    </message>
    <message>
        <source>&amp;Prepayments…</source>
        <translation>&amp;Sondertilgungen…</translation>
    </message>
    <message>
        <source>Rate Changes (%1)…</source>
        <translation>Zinsänderungen (%1)…</translation>
    </message>
    <message>
        <source>Rate Changes…</source>
        <translation>Zinsänderungen…</translation>
    </message>
    <message>
        <source>Prepayments (%1)…</source>
        <translation>Sondertilgungen (%1)…</translation>
    </message>
    <message>
        <source>Prepayments…</source>
        <translation>Sondertilgungen…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zul&amp;etzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Loan files (*.qloan)</source>
        <translation>Darlehensdateien (*.qloan)</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Loan %1 at %2</source>
        <translation>Darlehen %1 zu %2</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Darlehen speichern</translation>
    </message>
    <message>
        <source>The loan could not be saved.</source>
        <translation>Das Darlehen konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been removed from the list of recent loans.</source>
        <translation>%1 gibt es nicht mehr; die Datei wurde von der Liste der zuletzt geöffneten Darlehen genommen.</translation>
    </message>
    <message>
        <source>Schedule needs a whole number of payments.</source>
        <translation>Der Tilgungsplan braucht eine ganze Anzahl Raten.</translation>
    </message>
    <message>
        <source>The schedule shows the loan before your changes. Press Schedule to update it.</source>
        <translation>Der Tilgungsplan zeigt das Darlehen vor Ihren Änderungen. Klicken Sie auf Tilgungsplan, um ihn zu aktualisieren.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: cannot open a window: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)
</source>
        <translation>%1: kann kein Fenster öffnen: keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)
</translation>
    </message>
    <message>
        <source>%1: cannot open a window: the display %2 cannot be opened
</source>
        <translation>%1: kann kein Fenster öffnen: die Anzeige %2 lässt sich nicht öffnen
</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION...] [LOAN.qloan]
       %1 --export-csv OUT [OPTION...] [LOAN.qloan]
       %1 --export-pdf OUT [OPTION...] [LOAN.qloan]
       %1 --summary [OPTION...] [LOAN.qloan]
</source>
        <translation>Aufruf: %1 [OPTION...] [DARLEHEN.qloan]
        %1 --export-csv ZIEL [OPTION...] [DARLEHEN.qloan]
        %1 --export-pdf ZIEL [OPTION...] [DARLEHEN.qloan]
        %1 --summary [OPTION...] [DARLEHEN.qloan]
</translation>
    </message>
    <message>
        <source>
Quorvane Amortization Calculator: solves a fixed-rate loan for its payment
amount, principal, number of payments, interest rate or balloon, and builds,
shows and prints its amortization schedule. A loan is kept in a loan file
(.qloan). Without --export-csv, --export-pdf or --summary the window opens,
with LOAN.qloan in it when one is named.

Options:
  -h, --help                show this help and exit
  -v, --version             show the version and exit
  --export-csv OUT          write the loan&apos;s schedule as a CSV file to OUT
                            (- for standard output), without a window
  --export-pdf OUT          write the schedule&apos;s printed pages as a PDF file
                            to OUT (- for standard output), without a window
  --summary                 print the loan&apos;s payoff line

The loan&apos;s terms, given alone or over those of LOAN.qloan (figures with a
point as the decimal mark):
  --number-of-payments N    e.g. 360
  --interest-rate RATE      the yearly rate in percent, e.g. 7.5
  --principal AMOUNT        e.g. 100000
  --payment-amount AMOUNT
  --balloon AMOUNT
  --extra-principal AMOUNT  paid with every payment
  --start-date DATE         the first payment&apos;s date, e.g. 2027-01-31
  --frequency FREQUENCY     monthly, semi-monthly, biweekly, weekly,
                            accelerated-biweekly or accelerated-weekly
  --compounding COMPOUNDING with-payments, monthly, semi-annually or annually

Exit status: 0 when done; 1 when the loan cannot be scheduled or a file
cannot be read or written (the notice is printed on standard error); 2 on
a usage error.

Qt&apos;s own options, such as -platform and -style, are passed to Qt.
</source>
        <translation>
Quorvane Tilgungsrechner: berechnet für ein Darlehen mit festem Zinssatz den
Ratenbetrag, den Darlehensbetrag, die Anzahl Raten, den Zinssatz oder die
Restschuld und erstellt, zeigt und druckt seinen Tilgungsplan. Ein Darlehen
wird in einer Darlehensdatei (.qloan) aufbewahrt. Ohne --export-csv,
--export-pdf oder --summary öffnet sich das Fenster, mit DARLEHEN.qloan darin,
wenn eine Datei genannt ist.

Optionen:
  -h, --help                diese Hilfe zeigen und beenden
  -v, --version             die Version zeigen und beenden
  --export-csv ZIEL         den Tilgungsplan als CSV-Datei nach ZIEL schreiben
                            (- für die Standardausgabe), ohne Fenster
  --export-pdf ZIEL         die gedruckten Seiten als PDF-Datei nach ZIEL
                            schreiben (- für die Standardausgabe), ohne Fenster
  --summary                 die Zeile zur Tilgung des Darlehens ausgeben

Die Bedingungen des Darlehens, allein oder über denen von DARLEHEN.qloan
(Zahlen mit einem Punkt als Dezimalzeichen):
  --number-of-payments N    z. B. 360
  --interest-rate ZINSSATZ  der Jahreszins in Prozent, z. B. 7.5
  --principal BETRAG        z. B. 100000
  --payment-amount BETRAG
  --balloon BETRAG
  --extra-principal BETRAG  mit jeder Rate gezahlt
  --start-date DATUM        das Datum der ersten Rate, z. B. 2027-01-31
  --frequency RHYTHMUS      monthly, semi-monthly, biweekly, weekly,
                            accelerated-biweekly oder accelerated-weekly
  --compounding VERZINSUNG  with-payments, monthly, semi-annually oder annually

Rückgabewert: 0 wenn erledigt; 1 wenn das Darlehen nicht berechnet oder eine
Datei nicht gelesen oder geschrieben werden kann (der Hinweis steht in der
Standardfehlerausgabe); 2 bei falschem Aufruf.

Qts eigene Optionen wie -platform und -style werden an Qt weitergegeben.
</translation>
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
        <source>Number of Payments cannot be less than two.</source>
        <translation>Die Anzahl Raten darf nicht kleiner als zwei sein.</translation>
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
    <message>
        <source>Schedule cannot be calculated without Number Of Payments and Principal.</source>
        <translation>Der Tilgungsplan kann ohne Anzahl Raten und Darlehensbetrag nicht berechnet werden.</translation>
    </message>
    <message>
        <source>An accelerated schedule needs a term of whole months.</source>
        <translation>Ein beschleunigter Tilgungsplan braucht eine Laufzeit aus ganzen Monaten.</translation>
    </message>
    <message>
        <source>Payment Amount does not cover the interest: no number of payments repays the loan.</source>
        <translation>Die Rate deckt die Zinsen nicht: keine Anzahl Raten tilgt das Darlehen.</translation>
    </message>
    <message>
        <source>A rate change cannot be used: each needs a valid Annual Rate and its own From Payment from 2 to Number of Payments.</source>
        <translation>Eine Zinsänderung ist nicht verwendbar: jede braucht einen gültigen Jahreszins und eine eigene Ab-Rate von 2 bis zur Anzahl Raten.</translation>
    </message>
    <message>
        <source>Interest-only payments must be fewer than Number of Payments.</source>
        <translation>Es muss weniger tilgungsfreie Raten als Raten insgesamt geben.</translation>
    </message>
    <message>
        <source>A prepayment cannot be used: each needs an Amount above zero and payments from 1 to Number of Payments, To Payment not before From Payment.</source>
        <translation>Eine Sondertilgung ist nicht verwendbar: jede braucht einen Betrag über null und Raten von 1 bis zur Anzahl Raten, die Bis-Rate nicht vor der Ab-Rate.</translation>
    </message>
    <message>
        <source>Number of Payments is too large: at most %1 payments.</source>
        <translation>Die Anzahl Raten ist zu groß: höchstens %1 Raten.</translation>
    </message>
</context>
<context>
    <name>PrepaymentsDialog</name>
    <message>
        <source>Prepayment Plan</source>
        <translation>Sondertilgungsplan</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Every payment</source>
        <translation>Mit jeder Rate</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>From Payment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>To Payment</source>
        <translation>Bis Rate</translation>
    </message>
    <message>
        <source>to the end</source>
        <translation>bis zum Ende</translation>
    </message>
    <message>
        <source>After a prepayment</source>
        <translation>Nach einer Sondertilgung</translation>
    </message>
    <message>
        <source>Keep the payment, pay off sooner</source>
        <translation>Rate beibehalten, früher tilgen</translation>
    </message>
    <message>
        <source>Keep the term, lower the payment</source>
        <translation>Laufzeit beibehalten, Rate senken</translation>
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
    <name>RateChangesDialog</name>
    <message>
        <source>Rate Changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>From Payment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>Annual Rate</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Tilgungsfreie Raten:</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
</context>
<context>
    <name>SettingsGrid</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsGridModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsNotices</name>
    <message>
        <source>%1 is not a valid number.</source>
        <translation>%1 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Annual Rate cannot be negative.</source>
        <translation>Der Jahreszins darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Amount must be more than zero.</source>
        <translation>Der Betrag muss größer als null sein.</translation>
    </message>
    <message>
        <source>A rate change must start after payment 1.</source>
        <translation>Eine Zinsänderung muss nach Rate 1 beginnen.</translation>
    </message>
    <message>
        <source>%1 is beyond Number of Payments.</source>
        <translation>%1 ist größer als die Anzahl Raten.</translation>
    </message>
    <message>
        <source>Another rate change starts at the same payment.</source>
        <translation>Eine andere Zinsänderung beginnt bei derselben Rate.</translation>
    </message>
    <message>
        <source>Interest-only payments must be fewer than Number of Payments.</source>
        <translation>Es muss weniger tilgungsfreie Raten als Raten insgesamt geben.</translation>
    </message>
    <message>
        <source>From Payment cannot be zero.</source>
        <translation>Ab Rate darf nicht null sein.</translation>
    </message>
    <message>
        <source>To Payment cannot be before From Payment.</source>
        <translation>Bis Rate darf nicht vor Ab Rate liegen.</translation>
    </message>
    <message>
        <source>From Payment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>To Payment</source>
        <translation>Bis Rate</translation>
    </message>
    <message>
        <source>Annual Rate</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Interest-only payments</source>
        <translation>Tilgungsfreie Raten</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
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
    <name>document</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 muss ein Text sein</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 muss eine Liste sein</translation>
    </message>
    <message>
        <source>%1 must be an object with its keys</source>
        <translation>%1 muss ein Objekt mit seinen Schlüsseln sein</translation>
    </message>
    <message>
        <source>%1 must be a date such as 2027-01-31</source>
        <translation>%1 muss ein Datum wie 2027-01-31 sein</translation>
    </message>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 muss eines von %2 sein</translation>
    </message>
    <message>
        <source>%1 is not a loan file this program can read.</source>
        <translation>%1 ist keine Darlehensdatei, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It is larger than 1 MiB.</source>
        <translation>Sie ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>It is not JSON: %1.</source>
        <translation>Sie ist kein JSON: %1.</translation>
    </message>
    <message>
        <source>It does not say &quot;format&quot;: &quot;quorvane-loan&quot;.</source>
        <translation>Sie enthält nicht &quot;format&quot;: &quot;quorvane-loan&quot;.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program.</source>
        <translation>%1 wurde von einer neueren Version dieses Programms geschrieben.</translation>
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
    <message>
        <source>The image could not be drawn.</source>
        <translation>Das Bild konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Balance when the rate changes</source>
        <translation>Restschuld bei Zinsänderung</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>New Rate</source>
        <translation>Neuer Zins</translation>
    </message>
    <message>
        <source>Balance Before</source>
        <translation>Restschuld davor</translation>
    </message>
    <message>
        <source>Payments: %1</source>
        <translation>Zahlweise: %1</translation>
    </message>
    <message>
        <source>Compounding: %1</source>
        <translation>Verzinsung: %1</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>from payment %1 (%2)</source>
        <translation>ab Rate %1 (%2)</translation>
    </message>
    <message>
        <source>, %1 %2 %3</source>
        <translation>, %1 %2 %3</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>14-täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>14-täglich beschleunigt</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Wöchentlich beschleunigt</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>Mit jeder Rate</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>prepaid %1</source>
        <translation>sondergetilgt %1</translation>
    </message>
    <message>
        <source>Balance from %1 to %2, paid off %3</source>
        <translation>Restschuld von %1 bis %2, getilgt am %3</translation>
    </message>
    <message>
        <source>; without the extra %1</source>
        <translation>; ohne Sondertilgung getilgt am %1</translation>
    </message>
    <message>
        <source>Interest paid from %1 to %2, paid off %3</source>
        <translation>Gezahlte Zinsen von %1 bis %2, getilgt am %3</translation>
    </message>
    <message>
        <source>; without the extra %1 by %2</source>
        <translation>; ohne Sondertilgung %1 bis zum %2</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Diagramm der Restschuld</translation>
    </message>
    <message>
        <source>Interest chart</source>
        <translation>Diagramm der gezahlten Zinsen</translation>
    </message>
</context>
<context>
    <name>print</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Payments %1 to %2 are not needed: the loan is repaid with payment %3.</source>
        <translation>Die Raten %1 bis %2 sind nicht nötig: Das Darlehen ist mit Rate %3 getilgt.</translation>
    </message>
</context>
<context>
    <name>workbook</name>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Loan Terms</source>
        <translation>Darlehensbedingungen</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>Paid Off</source>
        <translation>Getilgt am</translation>
    </message>
    <message>
        <source>Paid Off with Payment</source>
        <translation>Getilgt mit Rate</translation>
    </message>
    <message>
        <source>Final Payment</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total Paid</source>
        <translation>Gezahlt gesamt</translation>
    </message>
    <message>
        <source>Paid Off without the Extra</source>
        <translation>Ohne Sondertilgung getilgt am</translation>
    </message>
    <message>
        <source>Total Interest without the Extra</source>
        <translation>Zinsen gesamt ohne Sondertilgung</translation>
    </message>
    <message>
        <source>Yearly Totals</source>
        <translation>Jahressummen</translation>
    </message>
</context>
</TS>
