/*
 * Supplies the references to standards for one topic number and can print them. Get_NAD_Literature
 * empties the shared line store, lets Fill_Topic add the lines of the topic through Add, and hands
 * the pointers to the caller; Print_NAD_Literature is built on top of it. The text depends on the
 * topic, for many topics on the active annex, and for some on the chosen edition of a standard.
 * The next call overwrites the store, so a caller keeps the results in its own array.
 */
#include "nad/print/literature_list.h"

#include <cstring>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"

namespace {

// Holds pointers, not copies of the text. The largest topic, 19 with the national lines, needs six
// entries, so kLiteratureLines must not fall below that.
const char* g_lines[kLiteratureLines];
int g_count = 0;

// A line beyond the capacity is dropped without notice, which keeps the array in bounds but
// shortens the list.
void Add(const char* line) {
  if (g_count < kLiteratureLines) g_lines[g_count++] = line;
}

// The references of one topic; the national-annex lines only with german set.
void Fill_Topic(int topic, bool german) {
  // Read afresh on every call. Of the EN 1993 topics only 12, 13, 24 and 36 look at it; the others
  // keep one fixed edition.
  const bool ec3_2025 = Get_EC3_Norm_Edition() == 1;
  switch (topic) {
    case 0:
      // One entry is one printed line, not one reference: two leading blanks mark the continuation
      // of the line before. Topic 0 therefore gives three lines for two references.
      Add("DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp);
      Add("Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp);
      Add("  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"_cp);
      break;
    case 1:
      Add("DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
          "Konstruktion,"_cp);
      // Edition 1 stands for the issue of 2001 with its corrections and gives four lines in all;
      // any other value gives the 2008 issue with three.
      if (Get_Concrete_Norm_Edition() == 1) {
        Add("  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005"_cp);
        Add("Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth "
            "Verlag GmbH, 2003"_cp);
        Add("Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"_cp);
      } else {
        Add("  Ausgabe August 2008"_cp);
        Add("Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth "
            "Verlag GmbH, 2010"_cp);
      }
      break;
    case 2:
      Add("DIN-Fachbericht 102: Betonbrücken, März 2009"_cp);
      break;
    case 3:
      Add("ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und "
          "konstruktive Durchbildung."_cp);
      Add("  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"_cp);
      break;
    case 4:
      Add("EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
          "Spannbetonbauteilen -"_cp);
      Add("  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp);
      Add("  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"_cp);
      // Only the annex line depends on german, so this topic has four lines for Germany and three
      // for any other annex.
      if (german) Add("EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"_cp);
      break;
    case 5:
      Add("DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp);
      break;
    case 6:
    case 7:
      // These two topics are accepted but have no text, so the count is 0.
      break;
    case 8:
      Add("DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"_cp);
      Add("  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe "
          "März 2001"_cp);
      break;
    case 9:
      Add("DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen "
          "Sicherheitskonzepts,"_cp);
      Add("  Ausgabe September 2007"_cp);
      break;
    case 10:
      // Only 1 chooses the prestandard. The national document changes with it, so the standard and
      // its annex line stay in the same generation.
      if (Get_EC2_Fire_Prestandard() == 1) {
        Add("ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und "
            "Spannbetontragwerken -"_cp);
        Add("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp);
        Add("  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"_cp);
        if (german)
          Add("ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, "
              "2000"_cp);
      } else {
        Add("EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
            "Spannbetontragwerken -"_cp);
        Add("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp);
        Add("  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"_cp);
        if (german)
          Add("EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"_cp);
      }
      break;
    case 11:
      Add("EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"_cp);
      Add("  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"_cp);
      break;
    case 12:
      Add("EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"_cp);
      Add("  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp);
      // The newer edition has no separate amendment line, so this branch gives four lines with the
      // annex and the older one five.
      if (ec3_2025) {
        Add("  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025"_cp);
        if (german) Add("EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026"_cp);
      } else {
        Add("  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"_cp);
        Add("  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp);
        if (german)
          Add("EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"_cp);
      }
      break;
    case 13:
      Add("EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"_cp);
      if (ec3_2025) {
        Add("  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe "
            "April 2025"_cp);
        if (german) Add("EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026"_cp);
      } else {
        Add("  Teil 1-8: Bemessung von Anschlüssen;"_cp);
        Add("  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"_cp);
        if (german)
          Add("EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020"_cp);
      }
      break;
    case 14:
      // The DIN topics do not look at german: whoever asks for one gets it whatever annex is
      // active.
      Add("DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"_cp);
      break;
    case 15:
      Add("DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"_cp);
      break;
    case 16:
      Add("DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"_cp);
      Add("DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und "
          "Stabwerken,"_cp);
      Add("  Ausgabe November 2008"_cp);
      Add("DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November "
          "2008"_cp);
      break;
    case 17:
      // Topic 17 cites the 1988 issue with its 1996 amendment, topic 18 the 2008 issue. The caller
      // picks the generation by the topic number; no edition setting is read here.
      Add("DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp);
      Add("DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe "
          "Oktober 1996"_cp);
      break;
    case 18:
      Add("DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine "
          "Bemessungsregeln"_cp);
      Add("  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp);
      break;
    case 19:
      Add("EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"_cp);
      Add("  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp);
      Add("  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"_cp);
      // Three lines hang on the German annex, not just one, because DIN 1052-10 is cited only
      // together with it. The topic grows from three lines to six.
      if (german) {
        Add("EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010"_cp);
        Add("DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp);
        Add("  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp);
      }
      break;
    case 20:
      Add("EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"_cp);
      Add("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp);
      Add("  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"_cp);
      break;
    case 21:
      Add("EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
          "Spannbetontragwerken -"_cp);
      Add("  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp);
      Add("  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"_cp);
      break;
    case 22:
      Add("EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"_cp);
      Add("  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp);
      Add("  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"_cp);
      if (german) Add("EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"_cp);
      break;
    case 23:
      Add("EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"_cp);
      Add("  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"_cp);
      break;
    case 24:
      Add("EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"_cp);
      // Both branches add one line before the annex line, so the count does not change with the
      // edition: three for Germany, two otherwise.
      if (ec3_2025) {
        Add("  Teil 1-5: Plattenförmige Bauteile;  Deutsche Fassung EN 1993-1-5:2024, Ausgabe "
            "April 2025"_cp);
        if (german) Add("EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe April 2026"_cp);
      } else {
        Add("  Teil 1-5: Plattenförmige Bauteile;  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + "
            "A1:2017 + A2:2019, Ausgabe Oktober 2019"_cp);
        if (german)
          Add("EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"_cp);
      }
      break;
    case 25:
      // Same text as the first line of topic 16. A caller that prints both topics gets this line
      // twice, as nothing here removes duplicates.
      Add("DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"_cp);
      break;
    case 26:
      Add("EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: "
          "Ermüdung;"_cp);
      Add("  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"_cp);
      break;
    case 27:
      Add("EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: "
          "Kranbahnen;"_cp);
      Add("  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"_cp);
      break;
    case 28:
      Add("EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"_cp);
      Add("  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"_cp);
      Add("  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"_cp);
      if (german) Add("EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"_cp);
      break;
    case 29:
      Add("EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"_cp);
      Add("  Teil 1-1: Allgemeine Bemessungsregeln;"_cp);
      Add("  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp);
      // The amendments to the annex form a second line here, so the count goes from three to five.
      if (german) {
        Add("EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013"_cp);
        Add("EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp);
      }
      break;
    case 30:
      Add("DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen "
          "(WU-Richtlinie)"_cp);
      Add("  Ausgabe Dezember 2017"_cp);
      break;
    case 31:
      Add("EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: "
          "Allgemeine Regeln -"_cp);
      Add("  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember "
          "2010"_cp);
      if (german) Add("EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"_cp);
      break;
    case 32:
      Add("EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine "
          "Einwirkungen -"_cp);
      Add("  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember "
          "2010"_cp);
      if (german)
        Add("EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"_cp);
      break;
    case 33:
      // A draft without a national annex line, so the text is the same for each annex and edition.
      Add("prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"_cp);
      Add("  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;"_cp);
      Add("  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023"_cp);
      break;
    case 34:
      Add("EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
          "Spannbetontragwerken -"_cp);
      Add("  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;"_cp);
      Add("  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019"_cp);
      if (german) Add("EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019"_cp);
      break;
    case 35:
      Add("EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"_cp);
      Add("  Teil 1-13: Träger mit großen Stegöffnungen;"_cp);
      // Cites the 2025 issue even when ec3_2025 is false; this topic has no older branch to fall
      // back on.
      Add("  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025"_cp);
      if (german)
        Add("EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026"_cp);
      break;
    case 36:
      Add("EN 1993-1-3, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"_cp);
      Add("  Teil 1-3: Kaltgeformte Bauteile und Profiltafeln;"_cp);
      // The title lines are shared and only issue and annex differ, so both branches give four
      // lines with german set.
      if (ec3_2025) {
        Add("  Deutsche Fassung EN 1993-1-3:2024, Ausgabe April 2025"_cp);
        if (german) Add("EN 1993-1-3/NA, Nationaler Anhang zur EN 1993-1-3, Ausgabe April 2026"_cp);
      } else {
        Add("  Deutsche Fassung EN 1993-1-3:2006 + AC:2009, Ausgabe Dezember 2010"_cp);
        if (german)
          Add("EN 1993-1-3/NA, Nationaler Anhang zur EN 1993-1-3, Ausgabe Dezember 2010"_cp);
      }
      break;
    default:
      // An unknown topic adds one empty line, so for topic 99 Get_NAD_Literature returns 1 while
      // Print_NAD_Literature prints nothing and returns 0.
      Add("");
      break;
  }
}

}  // namespace

// The array may be null when just the count is wanted. Otherwise it needs room for the lines of
// the topic, and kLiteratureLines entries are enough for any. Only the entries below the returned
// count are written; the rest of the caller's array stays as it was.
int Get_NAD_Literature(int topic, const char* lines[]) {
  // Pointers and count are reset together, since Add appends at g_count and would otherwise
  // continue the previous topic.
  for (const char*& line : g_lines) line = nullptr;
  g_count = 0;
  const char* name = Get_Active_NAD_Name();
  // The name must match Deutschland exactly, and a null name counts as not German. The null test
  // comes first because strcmp must not get a null pointer.
  Fill_Topic(topic, name && std::strcmp(name, "Deutschland") == 0);
  if (lines)
    for (int i = 0; i < g_count; ++i) lines[i] = g_lines[i];
  return g_count;
}

// Prints the topic line by line and counts what it prints. A null print list ends the call before
// the shared store is touched.
int Print_NAD_Literature(std::FILE* print_list, int topic) {
  if (!print_list) return 0;
  // Starts with undefined contents; the loop stays below count, and exactly those entries have
  // been filled.
  const char* lines[kLiteratureLines];
  const int count = Get_NAD_Literature(topic, lines);
  int printed = 0;
  for (int l = 0; l < count; ++l) {
    // Drops the empty line of an unknown topic, so the result is the number of printed lines,
    // which can be below count.
    if (lines[l] == nullptr || *lines[l] == '\0') continue;
    // The reference goes in as an argument, so a percent sign in it would print as it is.
    Qlt_Printf(print_list, "%s%s\n", Print_Line_Prefix, lines[l]);
    ++printed;
  }
  return printed;
}
