/*
 * Writes values as compact JSON text and reads them back with strict type checks. Writer appends
 * to `text`, with Separate placing commas; Reader looks members up under the same spelling and
 * throws Unreadable on a mismatch. Each Read checks before it assigns, so a failed one leaves its
 * target as it was.
 */
#include "app/pelnix/Json.h"

#include <QDateTime>
#include <QJsonDocument>
#include <utility>

namespace Json {
namespace {

// Lowers only the first letter, so "UserId" becomes "userId". The name must not be empty.
QString Spell(QString name, Naming naming) {
  if (naming == Naming::CamelCase) name[0] = name[0].toLower();
  return name;
}

}  // namespace

QJsonValue Parse(const QString& text) {
  // Qt reads and writes a bare value only inside an array.
  const QJsonArray wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
  // Broken or empty text gives an empty array, and "1,2" gives two elements; both are refused.
  if (wrapped.size() != 1) throw Unreadable("the text is not JSON");
  return wrapped.first();
}

void Writer::Write(const QJsonValue& value) {
  const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  // Cuts off the brackets: for the text a, the five bytes ["a"] become the three bytes "a".
  text += QString::fromUtf8(wrapped.sliced(1, wrapped.size() - 2));
}

void Writer::Write(const QByteArray& bytes) { Write(QString::fromLatin1(bytes.toBase64())); }

void Writer::Write(Moment moment) {
  const QDateTime time = QDateTime::fromMSecsSinceEpoch(ToUnixMillis(moment), Qt::UTC);
  // Qt ends a UTC time with Z; the offset is spelled out instead, so 03:04:05.678Z becomes
  // 03:04:05.678+00:00.
  Write(time.toString(Qt::ISODateWithMs).replace('Z', "+00:00"));
}

void Writer::Separate() {
  // No comma before the first item. A string value ending in a brace cannot mislead this, as its
  // closing quote comes last.
  if (!text.endsWith('{') && !text.endsWith('[')) text += ',';
}

void Writer::BeginMember(const QString& name) {
  Separate();
  Write(Spell(name, naming));
  text += ':';
}

void Reader::Read(const QJsonValue& json, QJsonObject& value) const {
  Expect(json.isObject(), "an object");
  value = json.toObject();
}

void Reader::Read(const QJsonValue& json, bool& value) const {
  Expect(json.isBool(), "true or false");
  value = json.toBool();
}

// Read as 64 bits first, so 3000000000 is refused as out of range and not cut short.
void Reader::Read(const QJsonValue& json, int& value) const {
  qint64 whole = 0;
  Read(json, whole);
  Expect(std::in_range<int>(whole), "a 32-bit number");
  value = static_cast<int>(whole);
}

// For 2.5 the two calls give 0 and 1 and the value is refused; for 7 both give 7.
void Reader::Read(const QJsonValue& json, qint64& value) const {
  // Anything but a whole number gives back whichever default it is offered.
  Expect(json.toInteger(0) == json.toInteger(1), "a whole number");
  value = json.toInteger();
}

void Reader::Read(const QJsonValue& json, double& value) const {
  Expect(json.isDouble(), "a number");
  value = json.toDouble();
}

void Reader::Read(const QJsonValue& json, QString& value) const {
  // Null is accepted here and reads as a null string.
  Expect(json.isString() || json.isNull(), "a string");
  value = json.toString();
}

void Reader::Read(const QJsonValue& json, QByteArray& bytes) const {
  const auto decoded =
      QByteArray::fromBase64Encoding(json.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // The type check is needed as well: a non-string turns into empty text, which decodes without an
  // error.
  Expect(json.isString() && decoded, "Base64 text");
  bytes = *decoded;
}

void Reader::Read(const QJsonValue& json, Moment& moment) const {
  const QDateTime time = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
  Expect(time.isValid(), "an ISO 8601 time");
  moment = FromUnixMillis(time.toMSecsSinceEpoch());
}

void Reader::Expect(bool holds, const char* what) {
  if (!holds) throw Unreadable(QString("expected %1 in the JSON").arg(what));
}

// An absent member that is not required comes back undefined, which the caller must tell apart
// from null.
QJsonValue Reader::Member(const QString& name, Presence presence) const {
  QJsonValue json = object.value(Spell(name, naming));
  if (json.isUndefined() && presence == Presence::Required) throw Unreadable("the JSON lacks " + name);
  return json;
}

}  // namespace Json
