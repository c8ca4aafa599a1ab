/*
 * Turns the arguments into a CommandLine in one pass from left to right and holds the usage text.
 * A fault met in the pass ends it at once with error set, the other fields perhaps half filled, so
 * callers test error before anything else.
 */
#include "shell/command_line.h"

#include "shell/translated.h"

const char* const commandLineHelp = translatable(
    "Aufruf: kavanto [--print | --print-pdf DATEI.pdf] [PARTIE]\n"
    "Go-Variante, bei der gewinnt, wer zuerst Steine schlägt: das Spielfenster, mit der\n"
    "SGF-Datei PARTIE geöffnet, wenn sie genannt ist.\n"
    "  --print-pdf DATEI  die Partie mit Brett und Zügen in die PDF-Datei DATEI drucken\n"
    "                     und enden\n"
    "  --print            die Partie auf dem Standarddrucker drucken und enden\n"
    "  --help             diese Hilfe zeigen und enden\n"
    "  --version          die Versionsnummer zeigen und enden\n");

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine line;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--print-pdf")) {
      if (i + 1 >= arguments.size()) {
        line.error = translated("--print-pdf braucht einen Dateinamen");
        return line;
      }
      // The next argument is consumed whatever it looks like, even one that starts with a dash.
      line.printPdf = arguments[++i];
    } else if (a == QLatin1String("--print")) {
      line.print = true;
    } else if (a.startsWith(u'-') && a.size() > 1) {
      // A lone "-" is too short to land here and counts as a file name.
      line.error = translated("unbekannte Option %1").arg(a);
      return line;
    } else if (!line.file.isEmpty()) {
      line.error = translated("nur eine Datei kann geöffnet werden");
      return line;
    } else {
      line.file = a;
    }
  }
  // Tested after the loop, so the order of the two options does not matter.
  if (line.print && !line.printPdf.isEmpty())
    line.error = translated("--print und --print-pdf schließen einander aus");
  return line;
}
