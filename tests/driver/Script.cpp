/*
 * Reads a script line by line and hands each step to the Driver by its first word. A step that
 * throws ends the script, and its error is thrown again with the line's number and text.
 */
#include "Script.h"

namespace {

double Seconds(const QString& text) {
  bool isNumber = false;
  const double seconds = text.toDouble(&isNumber);
  if (!isNumber || seconds < 0) throw Failure(text + " is not a number of seconds");
  return seconds;
}

void PlayStep(Driver& driver, const QString& line, QTextStream& output) {
  const QString verb = line.section(' ', 0, 0);
  const QString rest = line.section(' ', 1).trimmed();
  if (verb == "tap") return driver.Tap(rest);
  if (verb == "wait") return static_cast<void>(driver.Wait(rest));
  if (verb == "gone") return driver.Gone(rest);
  // The name ends at the first space and the rest is the text: "expect score 12 points" looks for
  // "12 points" in "score".
  if (verb == "expect") return driver.Expect(rest.section(' ', 0, 0), rest.section(' ', 1));
  if (verb == "type") return driver.Type(rest);
  if (verb == "back") return driver.Back();
  if (verb == "run") return driver.Run(Seconds(rest));
  if (verb == "shot") return driver.SaveShot(rest);
  if (verb != "list") throw Failure("there is no such step");
  output << Screen::List() << Qt::flush;
}

}  // namespace

void PlayScript(Driver& driver, QTextStream& script, QTextStream& output) {
  int number = 0;
  for (QString line; script.readLineInto(&line);) {
    // Blank lines and comments count too, so the number matches the script file.
    ++number;
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    try {
      PlayStep(driver, line, output);
    } catch (const std::exception& error) {
      throw Failure(QString("line %1, \"%2\": %3").arg(QString::number(number), line, error.what()));
    }
  }
}
