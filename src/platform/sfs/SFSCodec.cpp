/*
 * Translates objects to and from a big-endian binary form and cuts a byte stream into frames.
 * Writer and Reader mirror each other: a value is a type id followed by a body, whose overload is
 * chosen by the variant's alternative. A frame is a byte of flags, a length of two or four bytes,
 * and a payload that may be a zlib stream. Decoding checks sizes, nesting and the number of values
 * as it goes, and gives up with an exception at the first breach.
 */
#include "platform/sfs/SFSCodec.h"

#include <zlib.h>

#include <QScopeGuard>
#include <QtEndian>
#include <array>

#include "platform/sfs/SFSValue.h"

namespace {

// Flags of a frame's first byte. A compressed payload with a four-byte length has 0x80 | 0x20 |
// 0x08 = 0xA8.
constexpr quint8 binaryBit = 0x80;
constexpr quint8 encryptedBit = 0x40;
constexpr quint8 compressedBit = 0x20;
constexpr quint8 longLengthBit = 0x08;

// The wire's id of each alternative of SFSValue::Data.
constexpr std::array<quint8, std::variant_size_v<SFSValue::Data>> typeIds{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20};

// Leaves bool to its own overloads, which write one byte and read any nonzero byte as true.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class Writer {
 public:
  void Write(const SFSValue& value) {
    // The id comes from the table, not straight from the index: the last alternative has index 19
    // but goes out as 20.
    Write(typeIds[value.data.index()]);
    std::visit([this](const auto& held) { this->Write(held); }, value.data);
  }

  template <Number T>
  void Write(T number) {
    std::array<char, sizeof(T)> raw{};
    qToBigEndian(number, raw.data());
    bytes.append(raw.data(), raw.size());
  }

  QByteArray bytes;

 private:
  template <class Length>
  void WriteLength(qsizetype length) {
    // Text is measured in UTF-8 bytes, not characters: 20,000 two-byte letters make 40,000 bytes,
    // over the 32,767 that a qint16 can hold.
    if (length > std::numeric_limits<Length>::max()) throw SFSCodecError("a value is too long for its type");
    Write(static_cast<Length>(length));
  }

  template <class Length>
  void WriteBytes(const QByteArray& data) {
    WriteLength<Length>(data.size());
    bytes.append(data);
  }

  // A null is its type id and nothing more.
  void Write(std::monostate) {}
  void Write(bool value) { Write(quint8{value}); }
  void Write(const QString& text) { WriteBytes<qint16>(text.toUtf8()); }
  void Write(const SFSText& value) { WriteBytes<qint32>(value.text.toUtf8()); }
  void Write(const QByteArray& data) { WriteBytes<qint32>(data); }
  void Write(const SFSArray& array) { Write(array.Values()); }
  void Write(const SFSObject& object) { Write(object.Entries()); }

  void Write(const SFSEntry& entry) {
    // The key goes out as a bare string without a type id; the value after it carries one.
    Write(entry.key);
    Write(entry.value);
  }

  template <class T>
  void Write(const std::vector<T>& elements) {
    WriteLength<qint16>(std::ssize(elements));
    for (const T& element : elements) Write(element);
  }
};

class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : rest(bytes) {}

  SFSValue ReadValue() {
    Count();
    const auto id = Read<quint8>();
    // An id missing from the table gives the index one past its end, for which EmptyValue throws.
    SFSValue value = EmptyValue(std::ranges::find(typeIds, id) - typeIds.begin());
    std::visit([this](auto& held) { this->Fill(held); }, value.data);
    return value;
  }

  bool AtEnd() const { return rest.isEmpty(); }

 private:
  // Tries the alternatives one by one, because a variant's type has to be known at compile time
  // while the index comes from the wire.
  template <size_t candidate = 0>
  static SFSValue EmptyValue(size_t index) {
    if constexpr (candidate == typeIds.size())
      throw SFSCodecError("unknown type");
    else
      return index == candidate ? std::variant_alternative_t<candidate, SFSValue::Data>{}
                                : EmptyValue<candidate + 1>(index);
  }

  // Bytes are consumed only here, after the bounds check. The result is a view, so the input must
  // outlive the reader. ReadLength has already refused negative counts.
  QByteArrayView Take(qsizetype count) {
    if (count > rest.size()) throw SFSCodecError("a value runs past the end of its frame");
    const QByteArrayView taken = rest.first(count);
    rest = rest.sliced(count);
    return taken;
  }

  template <class T>
  T Read() {
    T value{};
    Fill(value);
    return value;
  }

  template <class Length>
  int ReadLength() {
    const auto length = Read<Length>();
    if (length < 0) throw SFSCodecError("negative length");
    return length;
  }

  template <Number T>
  void Fill(T& number) {
    number = qFromBigEndian<T>(Take(sizeof(T)).data());
  }

  void Fill(std::monostate&) {}
  void Fill(bool& value) { value = Read<quint8>() != 0; }
  void Fill(QString& text) { text = QString::fromUtf8(Take(ReadLength<qint16>())); }
  void Fill(SFSText& value) { value.text = QString::fromUtf8(Take(ReadLength<qint32>())); }
  // Copies the bytes, so the value does not depend on the input buffer.
  void Fill(QByteArray& data) { data = Take(ReadLength<qint32>()).toByteArray(); }

  // Containers grow as their elements arrive: a count is never trusted with an allocation.
  template <class T>
  void Fill(std::vector<T>& elements) {
    for (int left = ReadLength<qint16>(); left > 0; --left) {
      Count();
      elements.push_back(Read<T>());
    }
  }

  void Fill(SFSArray& array) {
    Descend();
    for (int left = ReadLength<qint16>(); left > 0; --left) array.Add(ReadValue());
    // Undone only on success; after a throw the reader is given up as a whole.
    --depth;
  }

  void Fill(SFSObject& object) {
    Descend();
    std::vector<SFSEntry> entries;
    for (int left = ReadLength<qint16>(); left > 0; --left) {
      auto key = Read<QString>();
      entries.push_back({std::move(key), ReadValue()});
    }
    object = SFSObject::FromEntries(std::move(entries));
    --depth;
  }

  void Descend() {
    // Each level is a recursive call, so this limit also bounds the stack.
    if (++depth > SFSValue::maxDepth) throw SFSCodecError("nested too deeply");
  }

  void Count() {
    if (++values > SFSCodec::maxValues) throw SFSCodecError("too many values");
  }

  QByteArrayView rest;
  int depth = 0;
  int values = 0;
};

// qCompress puts the plain length in front of its zlib stream.
QByteArray Deflate(const QByteArray& bytes) { return qCompress(bytes).sliced(sizeof(quint32)); }

// qUncompress has no size limit, so a few bytes could ask for gigabytes.
QByteArray Inflate(QByteArray packed) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw SFSCodecError("cannot start inflating");
  // Set up only once inflateInit has succeeded; it frees zlib's state on a throw as well as on
  // return.
  const auto end = qScopeGuard([&] { inflateEnd(&stream); });
  stream.next_in = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());

  QByteArray plain;
  std::array<char, 16 * 1024> chunk{};
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // A stream that is cut short ends up here too: with no input left, inflate reports
    // Z_BUF_ERROR, so the loop cannot spin.
    if (status != Z_OK && status != Z_STREAM_END) throw SFSCodecError("broken compressed payload");
    // `avail_out` is the room left over: 6,384 of 16,384 means that 10,000 bytes were written.
    plain.append(chunk.data(), std::ssize(chunk) - stream.avail_out);
    // Tested after every chunk, so the output passes the limit by one chunk at most.
    if (plain.size() > SFSCodec::maxPayloadSize) throw SFSCodecError("payload too large");
  }
  return plain;
}

}  // namespace

QByteArray SFSCodec::Encode(const SFSObject& object) {
  Writer writer;
  writer.Write(SFSValue(object));
  return writer.bytes;
}

SFSObject SFSCodec::Decode(QByteArrayView bytes) {
  Reader reader(bytes);
  const SFSValue value = reader.ReadValue();
  // Bytes left over after the object are an error as well.
  if (!value.As<SFSObject>() || !reader.AtEnd()) throw SFSCodecError("the payload is not one object");
  return *value.As<SFSObject>();
}

QByteArray SFSCodec::EncodeFrame(const SFSObject& object, int compressionThreshold) {
  QByteArray payload = Encode(object);
  // The limit applies to the plain size, as it does in Inflate.
  if (payload.size() > maxPayloadSize) throw SFSCodecError("payload too large");
  quint8 header = binaryBit;
  // With a threshold of 1024, a payload of 1024 bytes stays plain and one of 1025 is compressed.
  if (payload.size() > compressionThreshold) {
    payload = Deflate(payload);
    header |= compressedBit;
  }

  Writer writer;
  // The length is that of the payload as sent, after any compression. 65,535 bytes still fit the
  // short form; 65,536 need the long one.
  if (payload.size() > std::numeric_limits<quint16>::max()) {
    writer.Write(static_cast<quint8>(header | longLengthBit));
    writer.Write(static_cast<quint32>(payload.size()));
  } else {
    writer.Write(header);
    writer.Write(static_cast<quint16>(payload.size()));
  }
  return writer.bytes + payload;
}

std::optional<SFSObject> SFSFrameReader::Next() {
  if (buffer.isEmpty()) return std::nullopt;
  const auto header = static_cast<quint8>(buffer.front());
  // The first byte is enough to refuse a frame, before its length has arrived.
  if (!(header & binaryBit) || (header & encryptedBit)) throw SFSCodecError("unsupported frame");

  const bool longLength = header & longLengthBit;
  // Where the payload begins: the flags byte plus a length of four or two bytes.
  const qsizetype start = longLength ? 5 : 3;
  if (buffer.size() < start) return std::nullopt;
  const char* lengthBytes = buffer.constData() + 1;
  const qint64 length =
      longLength ? qFromBigEndian<quint32>(lengthBytes) : qFromBigEndian<quint16>(lengthBytes);
  // Refused on the announced length alone, so the buffer never waits for such a payload to arrive.
  if (length > SFSCodec::maxPayloadSize) throw SFSCodecError("payload too large");
  // Nothing has been removed yet, so a later call reads the same header again with more bytes
  // behind it.
  if (buffer.size() < start + length) return std::nullopt;

  const QByteArray payload = buffer.sliced(start, length);
  // Takes out one frame, 13 bytes for a short header and a payload of 10, and leaves what follows
  // for the next call.
  buffer.remove(0, start + length);
  return SFSCodec::Decode(header & compressedBit ? Inflate(payload) : payload);
}
