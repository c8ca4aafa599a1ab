#pragma once

#include <QString>
#include <QStringList>

// What the window's command line asks for.
struct CommandLine {
  QString file;        // a game file to open, or empty
  QString printPdf;    // print the board to this PDF file and end, or empty
  bool print = false;  // print the board on the default printer and end
  QString error;       // why the command line was refused, or empty
};
CommandLine parseCommandLine(const QStringList& arguments);  // without the program name

// What --help prints, and the usage a refused command line is answered with.
// The manual page is made from it, so every option belongs here.
extern const char* const commandLineHelp;
