// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/mqtt/codec.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "common/text_file.h"

namespace vantor::mqtt {
namespace {

// The packet types of MQTT 3.1.1, as the fixed header's high nibble.
enum Type : std::uint8_t {
  kConnect = 1,
  kConnack = 2,
  kPublish = 3,
  kPuback = 4,
  kPubrec = 5,
  kPubrel = 6,
  kPubcomp = 7,
  kSubscribe = 8,
  kSuback = 9,
  kUnsubscribe = 10,
  kUnsuback = 11,
  kPingreq = 12,
  kPingresp = 13,
  kDisconnect = 14,
};

// The largest size that the two-byte length before a string or binary field can state.
constexpr std::size_t kMaxStringBytes = 65'535;
constexpr std::uint8_t kProtocolLevel = 4;  // MQTT 3.1.1

// Connect flags.
constexpr std::uint8_t kUsernameFlag = 0x80;
constexpr std::uint8_t kPasswordFlag = 0x40;
constexpr std::uint8_t kWillRetainFlag = 0x20;
// A two-bit field at bits 3 and 4, which is why the QoS is shifted by 3 when written and read.
constexpr std::uint8_t kWillQosMask = 0x18;
constexpr std::uint8_t kWillFlag = 0x04;
constexpr std::uint8_t kCleanSessionFlag = 0x02;
constexpr std::uint8_t kReservedConnectFlag = 0x01;

// PUBLISH's fixed-header flags.
constexpr std::uint8_t kDupFlag = 0x08;
constexpr std::uint8_t kRetainFlag = 0x01;

using Failure = std::string;

// The first code point of text at i (valid UTF-8 assumed), and its length.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text,
                                             std::size_t i) {
  // The cast to unsigned char comes first, since where char is signed a byte above 0x7F would
  // otherwise widen to a huge value.
  const auto byte = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i + k]));
  };
  const char32_t first = byte(0);
  // The first byte alone tells the length. For 0xC3 0xA9 the second case applies: 0x03 << 6 is
  // 0xC0, and with 0x29 that gives U+00E9, 2 bytes long.
  if (first < 0x80) return {first, 1};
  if (first < 0xE0) return {((first & 0x1F) << 6) | (byte(1) & 0x3F), 2};
  if (first < 0xF0) {
    return {((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F),
            3};
  }
  return {((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
              ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F),
          4};
}

std::string Hex(char32_t code_point) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // Four digits up to U+FFFF and six above it: 0x1F becomes U+001F, 0x1FFFE becomes U+01FFFE.
  for (int shift = code_point > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) {
    text += kDigits[(code_point >> shift) & 0xF];
  }
  return "U+" + text;
}

// Reads the variable header and payload of one packet, never past its end.
class Reader {
 public:
  // Only a view is kept, so the packet's bytes must outlive the reader.
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Cannot wrap below zero: at_ moves on only after a check that enough bytes are left.
  std::size_t left() const { return bytes_.size() - at_; }

  bool Byte(std::uint8_t& out, const char* what) {
    if (left() < 1) return Short(what);
    out = bytes_[at_++];
    return true;
  }
  bool Uint16(std::uint16_t& out, const char* what) {
    if (left() < 2) return Short(what);
    out = static_cast<std::uint16_t>((bytes_[at_] << 8) | bytes_[at_ + 1]);
    at_ += 2;
    return true;
  }
  // 0 is refused here for every packet that carries an id, as MQTT reserves it.
  bool PacketId(std::uint16_t& out) {
    if (!Uint16(out, "the packet id")) return false;
    if (out == 0) return Fail("the packet id is 0");
    return true;
  }
  // Reads a two-byte length and then that many bytes; a length of 0 gives an empty value. When the
  // content is cut short the length has already been consumed, so a reader that failed is not to
  // be read further.
  bool Binary(Bytes& out, const char* what) {
    std::uint16_t size = 0;
    if (!Uint16(size, what)) return false;
    if (left() < size) return Short(what);
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
               bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return true;
  }
  // The text is checked only after it is copied, so on failure `out` may hold the refused text;
  // callers give up on the packet then.
  bool String(std::string& out, const char* what) {
    Bytes raw;
    if (!Binary(raw, what)) return false;
    out.assign(raw.begin(), raw.end());
    if (auto error = StringError(out)) {
      return Fail(std::string(what) + ": " + *error);
    }
    return true;
  }
  Bytes Rest() {
    Bytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), bytes_.end());
    at_ = bytes_.size();
    return out;
  }

  // Keeps the first error, the one nearest the cause, and returns false so that a reading method
  // can fail in one statement.
  bool Fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  bool Short(const char* what) {
    return Fail(std::string("the packet ends inside ") + what);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::string error_;
};

// Collects a packet's variable header and payload. The fixed header goes in front at the end, in
// Packet(), because its length field depends on how much was written.
class Writer {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Uint16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  }
  // The size is narrowed to 16 bits without a check here. Encode() runs PacketError() first, which
  // refuses longer fields; writing one without that would state a wrong length and shift all that
  // follows.
  void Binary(const std::uint8_t* data, std::size_t size) {
    Uint16(static_cast<std::uint16_t>(size));
    bytes_.insert(bytes_.end(), data, data + size);
  }
  void Binary(const Bytes& value) { Binary(value.data(), value.size()); }
  void String(const std::string& value) {
    Binary(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
  }
  void Raw(const Bytes& value) {
    bytes_.insert(bytes_.end(), value.begin(), value.end());
  }

  // The packet: its fixed header before what was written.
  Bytes Packet(std::uint8_t first_byte) const {
    Bytes out;
    // Room for the type byte and up to four length bytes.
    out.reserve(bytes_.size() + 5);
    out.push_back(first_byte);
    std::size_t length = bytes_.size();
    // The length goes out in base 128, lowest digit first, with the high bit set while more digits
    // follow. 321 is 65 + 2 * 128, so it becomes 0xC1 0x02. The loop tests at its end so that a
    // length of 0 still writes one byte.
    do {
      std::uint8_t digit = length % 128;
      length /= 128;
      if (length > 0) digit |= 0x80;
      out.push_back(digit);
    } while (length > 0);
    out.insert(out.end(), bytes_.begin(), bytes_.end());
    return out;
  }

 private:
  Bytes bytes_;
};

// Checks the size alone: a password or a will's message may hold arbitrary bytes, so the text
// rules of StringError() don't apply.
std::optional<std::string> BinaryError(std::size_t size, const char* what) {
  if (size > kMaxStringBytes) {
    return std::string(what) + " is over 65535 bytes";
  }
  return std::nullopt;
}

// Also catches a value cast to Qos from some other number, which the enum type itself does not
// prevent.
std::optional<std::string> QosError(Qos qos) {
  if (qos != Qos::kAtMostOnce && qos != Qos::kAtLeastOnce) {
    return "QoS " + std::to_string(static_cast<int>(qos)) + " is not used";
  }
  return std::nullopt;
}

std::optional<std::string> Prefix(const char* what,
                                  std::optional<std::string> error) {
  if (error) return std::string(what) + ": " + *error;
  return std::nullopt;
}

std::optional<std::string> Error(const Connect& connect) {
  if (auto e = Prefix("the client id", StringError(connect.client_id))) return e;
  if (connect.username) {
    if (auto e = Prefix("the user name", StringError(*connect.username))) {
      return e;
    }
  }
  if (connect.password) {
    // MQTT 3.1.1 forbids the password flag without the user name flag; DecodeConnect() refuses the
    // same combination.
    if (!connect.username) return "a password without a user name";
    if (auto e = BinaryError(connect.password->size(), "the password")) {
      return e;
    }
  }
  if (connect.will) {
    if (auto e = Prefix("the will topic", TopicNameError(connect.will->topic))) {
      return e;
    }
    if (auto e = BinaryError(connect.will->message.size(), "the will")) {
      return e;
    }
    if (auto e = QosError(connect.will->qos)) return e;
  }
  return std::nullopt;
}

std::optional<std::string> Error(const Connack& connack) {
  if (static_cast<std::uint8_t>(connack.code) > 5) {
    return "connect return code " +
           std::to_string(static_cast<int>(connack.code)) + " is unknown";
  }
  // A refused connection has no session to resume, so the two fields would contradict each other.
  if (connack.session_present && connack.code != ConnectReturn::kAccepted) {
    return "a session present on a refused connection";
  }
  return std::nullopt;
}

std::optional<std::string> Error(const Publish& publish) {
  if (auto e = Prefix("the topic", TopicNameError(publish.topic))) return e;
  if (auto e = QosError(publish.qos)) return e;
  // A QoS 0 message is not acknowledged or sent again, so neither an id nor a duplicate mark has a
  // meaning there; a QoS 1 message needs the id for its PUBACK.
  if (publish.qos == Qos::kAtMostOnce) {
    if (publish.packet_id != 0) return "a packet id on a QoS 0 message";
    if (publish.duplicate) return "DUP set on a QoS 0 message";
  } else if (publish.packet_id == 0) {
    return "the packet id is 0";
  }
  // The 4 stands for the topic's two length bytes and the two of the packet id. It is taken off
  // for QoS 0 too, where no id is written, so the limit is two bytes stricter there. The topic's
  // own size was bounded above.
  if (publish.payload.size() >
      kMaxRemainingLength - 4 - publish.topic.size()) {
    return "the message is too long for MQTT";
  }
  return std::nullopt;
}

std::optional<std::string> Error(const Puback& puback) {
  if (puback.packet_id == 0) return "the packet id is 0";
  return std::nullopt;
}

std::optional<std::string> Error(const Subscribe& subscribe) {
  if (subscribe.packet_id == 0) return "the packet id is 0";
  if (subscribe.subscriptions.empty()) return "no topic filter";
  for (const Subscription& subscription : subscribe.subscriptions) {
    if (auto e = Prefix("the topic filter",
                        TopicFilterError(subscription.filter))) {
      return e;
    }
    if (auto e = QosError(subscription.qos)) return e;
  }
  return std::nullopt;
}

std::optional<std::string> Error(const Suback& suback) {
  if (suback.packet_id == 0) return "the packet id is 0";
  if (suback.return_codes.empty()) return "no return code";
  for (const std::uint8_t code : suback.return_codes) {
    // 0 to 2 are granted QoS levels, and a granted 2 passes here although this side does not ask
    // for it; the only other code is the failure mark.
    if (code > 2 && code != Suback::kFailure) {
      return "subscribe return code " + std::to_string(code) + " is unknown";
    }
  }
  return std::nullopt;
}

// The fallback for packets without fields to check. The overloads above win for their own types,
// so a new packet type with rules needs its own overload: without one it lands here and passes
// unchecked.
template <class T>
std::optional<std::string> Error(const T&) {
  return std::nullopt;
}

Bytes EncodeConnect(const Connect& connect) {
  Writer out;
  out.String("MQTT");
  out.Byte(kProtocolLevel);
  // The flags are put together first because they precede the fields they announce. A user name, a
  // password and a clean session give 0x80 | 0x40 | 0x02 = 0xC2.
  std::uint8_t flags = 0;
  if (connect.username) flags |= kUsernameFlag;
  if (connect.password) flags |= kPasswordFlag;
  if (connect.will) {
    flags |= kWillFlag;
    flags |= static_cast<std::uint8_t>(static_cast<int>(connect.will->qos) << 3);
    if (connect.will->retain) flags |= kWillRetainFlag;
  }
  if (connect.clean_session) flags |= kCleanSessionFlag;
  out.Byte(flags);
  out.Uint16(connect.keep_alive);
  out.String(connect.client_id);
  // The order is fixed by MQTT: client id, will topic, will message, user name, password. Nothing
  // in the payload marks which field is which, so a reader relies on the flags and this order, as
  // DecodeConnect() does.
  if (connect.will) {
    out.String(connect.will->topic);
    out.Binary(connect.will->message);
  }
  if (connect.username) out.String(*connect.username);
  if (connect.password) out.Binary(*connect.password);
  return out.Packet(kConnect << 4);
}

// Expects a packet that has passed PacketError(); it writes what it is given and reports nothing.
Bytes EncodeOne(const Packet& packet) {
  return std::visit(
      [](const auto& p) -> Bytes {
        using T = std::decay_t<decltype(p)>;
        Writer out;
        if constexpr (std::is_same_v<T, Connect>) {
          return EncodeConnect(p);
        } else if constexpr (std::is_same_v<T, Connack>) {
          out.Byte(p.session_present ? 1 : 0);
          out.Byte(static_cast<std::uint8_t>(p.code));
          return out.Packet(kConnack << 4);
        } else if constexpr (std::is_same_v<T, Publish>) {
          out.String(p.topic);
          // Left out for QoS 0, where a receiver would take the two bytes for the start of the
          // payload.
          if (p.qos != Qos::kAtMostOnce) out.Uint16(p.packet_id);
          out.Raw(p.payload);
          // The QoS sits at bits 1 and 2. A retained QoS 1 message gets flags 0x02 | 0x01, so its
          // first byte is 0x33.
          std::uint8_t flags = static_cast<std::uint8_t>(
              static_cast<int>(p.qos) << 1);
          if (p.duplicate) flags |= kDupFlag;
          if (p.retain) flags |= kRetainFlag;
          return out.Packet(static_cast<std::uint8_t>(kPublish << 4 | flags));
        } else if constexpr (std::is_same_v<T, Puback>) {
          out.Uint16(p.packet_id);
          return out.Packet(kPuback << 4);
        } else if constexpr (std::is_same_v<T, Subscribe>) {
          out.Uint16(p.packet_id);
          // No count is written: the pairs of filter and QoS run to the packet's end, which the
          // fixed header's length gives.
          for (const Subscription& subscription : p.subscriptions) {
            out.String(subscription.filter);
            out.Byte(static_cast<std::uint8_t>(subscription.qos));
          }
          // SUBSCRIBE's reserved flags are 0010.
          return out.Packet(kSubscribe << 4 | 0x02);
        } else if constexpr (std::is_same_v<T, Suback>) {
          out.Uint16(p.packet_id);
          for (const std::uint8_t code : p.return_codes) out.Byte(code);
          return out.Packet(kSuback << 4);
        } else if constexpr (std::is_same_v<T, Pingreq>) {
          return out.Packet(kPingreq << 4);
        } else if constexpr (std::is_same_v<T, Pingresp>) {
          return out.Packet(kPingresp << 4);
        } else {
          // A type added to Packet without a branch of its own stops the build here instead of
          // going out as a DISCONNECT.
          static_assert(std::is_same_v<T, Disconnect>);
          return out.Packet(kDisconnect << 4);
        }
      },
      packet);
}

Result<Packet> Fail(std::string error) {
  return Result<Packet>::Fail(std::move(error));
}

Result<Packet> DecodeConnect(Reader& in) {
  std::string protocol;
  std::uint8_t level = 0;
  std::uint8_t flags = 0;
  Connect connect;
  // The fields are read in wire order, and || stops at the first that fails, so the reader's error
  // names that field.
  if (!in.String(protocol, "the protocol name") ||
      !in.Byte(level, "the protocol level") ||
      !in.Byte(flags, "the connect flags") ||
      !in.Uint16(connect.keep_alive, "the keep-alive")) {
    return Fail(in.error());
  }
  if (protocol != "MQTT") return Fail("the protocol is not MQTT");
  if (level != kProtocolLevel) {
    return Fail("protocol level " + std::to_string(level) +
                " is not MQTT 3.1.1");
  }
  if (flags & kReservedConnectFlag) return Fail("the reserved connect flag is set");
  connect.clean_session = (flags & kCleanSessionFlag) != 0;
  // Two bits, so 0 to 3. Flags 0x0C hold the will flag and 0x08, which gives QoS 1; 2 and 3 are
  // refused below before the value is cast to Qos.
  const int will_qos = (flags & kWillQosMask) >> 3;
  // Without a will its QoS and retain bits must be zero. The check stands before the payload is
  // read, as these flags decide which fields to expect.
  if (!(flags & kWillFlag) && (will_qos != 0 || (flags & kWillRetainFlag))) {
    return Fail("will flags without a will");
  }
  if ((flags & kPasswordFlag) && !(flags & kUsernameFlag)) {
    return Fail("a password without a user name");
  }
  if (!in.String(connect.client_id, "the client id")) return Fail(in.error());
  if (flags & kWillFlag) {
    if (will_qos > 1) {
      return Fail("will QoS " + std::to_string(will_qos) + " is not used");
    }
    Will will;
    will.qos = static_cast<Qos>(will_qos);
    will.retain = (flags & kWillRetainFlag) != 0;
    if (!in.String(will.topic, "the will topic") ||
        !in.Binary(will.message, "the will")) {
      return Fail(in.error());
    }
    // String() has checked the text only; a topic that is published to must also be non-empty and
    // free of wildcards.
    if (auto e = TopicNameError(will.topic)) return Fail("the will topic: " + *e);
    connect.will = std::move(will);
  }
  if (flags & kUsernameFlag) {
    std::string username;
    if (!in.String(username, "the user name")) return Fail(in.error());
    connect.username = std::move(username);
  }
  if (flags & kPasswordFlag) {
    Bytes password;
    if (!in.Binary(password, "the password")) return Fail(in.error());
    connect.password = std::move(password);
  }
  // Every field the flags announced has been read by now, so anything left means that flags and
  // payload disagree.
  if (in.left() > 0) return Fail("bytes after the password");
  return Result<Packet>::Ok(std::move(connect));
}

Result<Packet> DecodeConnack(Reader& in) {
  std::uint8_t flags = 0;
  std::uint8_t code = 0;
  if (!in.Byte(flags, "the acknowledge flags") ||
      !in.Byte(code, "the return code")) {
    return Fail(in.error());
  }
  if (in.left() > 0) return Fail("bytes after the return code");
  // Only bit 0, session present, has a meaning; the other seven must be zero.
  if (flags & 0xFE) return Fail("reserved acknowledge flags are set");
  // The code is cast before it is known to be valid; Error() then refuses values above 5, so an
  // unknown code does not leave this function.
  Connack connack{(flags & 1) != 0, static_cast<ConnectReturn>(code)};
  if (auto e = Error(connack)) return Fail(*e);
  return Result<Packet>::Ok(connack);
}

Result<Packet> DecodePublish(Reader& in, std::uint8_t flags) {
  Publish publish;
  // Flags 0x0B, for example, shift to 5, and 5 & 3 is QoS 1; the duplicate bit 0x08 and the retain
  // bit 0x01 are set as well.
  const int qos = (flags >> 1) & 3;
  if (qos == 3) return Fail("QoS 3 does not exist");
  if (qos == 2) return Fail("QoS 2 is not used");
  publish.qos = static_cast<Qos>(qos);
  publish.duplicate = (flags & kDupFlag) != 0;
  publish.retain = (flags & kRetainFlag) != 0;
  if (publish.duplicate && qos == 0) return Fail("DUP set on a QoS 0 message");
  if (!in.String(publish.topic, "the topic")) return Fail(in.error());
  if (auto e = TopicNameError(publish.topic)) return Fail("the topic: " + *e);
  if (qos > 0 && !in.PacketId(publish.packet_id)) return Fail(in.error());
  // The payload has no length of its own: it is whatever follows the topic and id, possibly
  // nothing. That is why no check for leftover bytes follows, unlike in the other decoders.
  publish.payload = in.Rest();
  return Result<Packet>::Ok(std::move(publish));
}

Result<Packet> DecodeSubscribe(Reader& in) {
  Subscribe subscribe;
  if (!in.PacketId(subscribe.packet_id)) return Fail(in.error());
  if (in.left() == 0) return Fail("no topic filter");
  // Each round either returns an error or consumes at least three bytes, two of length and one of
  // QoS, so the loop ends.
  while (in.left() > 0) {
    Subscription subscription;
    std::uint8_t qos = 0;
    if (!in.String(subscription.filter, "the topic filter") ||
        !in.Byte(qos, "the requested QoS")) {
      return Fail(in.error());
    }
    if (auto e = TopicFilterError(subscription.filter)) {
      return Fail("the topic filter: " + *e);
    }
    // The whole byte is compared, so set reserved bits are refused here too. 2 gets its own
    // message, being a real QoS that is just not supported.
    if (qos > 2) return Fail("requested QoS " + std::to_string(qos) + " is not a QoS");
    if (qos == 2) return Fail("QoS 2 is not used");
    subscription.qos = static_cast<Qos>(qos);
    subscribe.subscriptions.push_back(std::move(subscription));
  }
  return Result<Packet>::Ok(std::move(subscribe));
}

Result<Packet> DecodeSuback(Reader& in) {
  Suback suback;
  if (!in.PacketId(suback.packet_id)) return Fail(in.error());
  if (in.left() == 0) return Fail("no return code");
  while (in.left() > 0) {
    std::uint8_t code = 0;
    // The result can be ignored, since the loop's condition has made sure of one byte.
    in.Byte(code, "the return codes");
    suback.return_codes.push_back(code);
  }
  if (auto e = Error(suback)) return Fail(*e);
  return Result<Packet>::Ok(std::move(suback));
}

Result<Packet> DecodePuback(Reader& in) {
  Puback puback;
  if (!in.PacketId(puback.packet_id)) return Fail(in.error());
  if (in.left() > 0) return Fail("bytes after the packet id");
  return Result<Packet>::Ok(puback);
}

// Indexed by the fixed header's type nibble; the mask keeps the index inside the 16 entries, and
// the reserved types 0 and 15 have empty names.
std::string TypeName(int type) {
  static constexpr std::string_view kNames[] = {
      "",       "CONNECT", "CONNACK",     "PUBLISH",  "PUBACK",
      "PUBREC", "PUBREL",  "PUBCOMP",     "SUBSCRIBE", "SUBACK",
      "UNSUBSCRIBE", "UNSUBACK", "PINGREQ", "PINGRESP", "DISCONNECT", ""};
  return std::string(kNames[type & 15]);
}

// Names the types that MQTT defines but Decode() turns away. Null means the type is none of these,
// and Decode() goes on with it.
const char* UnusedTypeName(int type) {
  switch (type) {
    case kPubrec: return "PUBREC";
    case kPubrel: return "PUBREL";
    case kPubcomp: return "PUBCOMP";
    case kUnsubscribe: return "UNSUBSCRIBE";
    case kUnsuback: return "UNSUBACK";
    default: return nullptr;
  }
}

}  // namespace

// An empty result means the packet was refused, and PacketError() gives the reason. It can't be
// mistaken for a packet, as even a PINGREQ takes two bytes, 0xC0 0x00.
Bytes Encode(const Packet& packet) {
  if (PacketError(packet)) return {};
  return EncodeOne(packet);
}

// Has three outcomes: a header; nothing with `error` untouched, when more bytes are needed; or
// nothing with `error` set, when no further bytes can help. To tell the last two apart a caller
// passes a non-null, empty string.
std::optional<FixedHeader> ReadFixedHeader(std::span<const std::uint8_t> bytes,
                                           std::string* error) {
  // The size starts at 1 to step over the type byte, which is not looked at here; empty input
  // therefore ends at the size check below.
  FixedHeader header{0, 1};
  for (int shift = 0;; shift += 7) {
    // Shifts 0, 7, 14 and 21 cover the four bytes allowed. Reaching 28 means the fourth still
    // asked for more, and testing before the read reports that without waiting for a fifth byte.
    if (shift == 28) {
      *error = "the remaining length is over four bytes";
      return std::nullopt;
    }
    if (header.size >= bytes.size()) return std::nullopt;
    const std::uint8_t digit = bytes[header.size++];
    // Undoes the base 128 digits: 0xC1 gives 65 and goes on, 0x02 adds 2 << 7 = 256, so the length
    // is 321 and the header's size 3.
    header.length |= static_cast<std::size_t>(digit & 0x7F) << shift;
    if (!(digit & 0x80)) return header;
  }
}

// Takes exactly one whole packet. A stream has to be cut into packets first, for which
// ReadFixedHeader() gives the sizes.
Result<Packet> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Fail("no bytes");
  const std::uint8_t first = bytes[0];
  const int type = first >> 4;
  const std::uint8_t flags = first & 0x0F;
  std::string header_error;
  const auto header = ReadFixedHeader(bytes, &header_error);
  if (!header_error.empty()) return Fail(header_error);
  if (!header) return Fail("the packet ends inside its length");
  const std::size_t length = header->length;
  const std::size_t at = header->size;
  // Refuses both a packet cut short and one with bytes after it, so the decoders may treat the end
  // of the span as the end of the packet.
  if (length != bytes.size() - at) {
    return Fail("the remaining length says " + std::to_string(length) +
                " bytes, the packet has " + std::to_string(bytes.size() - at));
  }
  if (type == 0 || type == 15) {
    return Fail("packet type " + std::to_string(type) + " is reserved");
  }
  if (const char* name = UnusedTypeName(type)) {
    return Fail(std::string(name) + " is not used by a table");
  }
  // For all types but PUBLISH the low four bits are fixed: 0010 for SUBSCRIBE, zero for the rest.
  // PUBLISH keeps its QoS, duplicate and retain bits there, and DecodePublish() checks them.
  const std::uint8_t expected_flags = type == kSubscribe ? 0x02 : 0x00;
  if (type != kPublish && flags != expected_flags) {
    return Fail("fixed-header flags " + std::to_string(flags) + " on a " +
                TypeName(type));
  }
  Reader in(bytes.subspan(at));
  switch (type) {
    case kConnect: return DecodeConnect(in);
    case kConnack: return DecodeConnack(in);
    case kPublish: return DecodePublish(in, flags);
    case kPuback: return DecodePuback(in);
    case kSubscribe: return DecodeSubscribe(in);
    case kSuback: return DecodeSuback(in);
    default:
      // Only PINGREQ, PINGRESP and DISCONNECT get this far, the reserved and unused types having
      // been refused above; these three consist of the fixed header alone.
      if (length != 0) return Fail("bytes after the fixed header");
      if (type == kPingreq) return Result<Packet>::Ok(Pingreq{});
      if (type == kPingresp) return Result<Packet>::Ok(Pingresp{});
      return Result<Packet>::Ok(Disconnect{});
  }
}

std::optional<std::string> PacketError(const Packet& packet) {
  return std::visit([](const auto& p) { return Error(p); }, packet);
}

std::string_view PacketName(const Packet& packet) {
  // Indexed by the variant's position, not by the MQTT type number, so the names must stay in the
  // order of Packet's alternatives.
  static constexpr std::string_view kNames[] = {
      "CONNECT", "CONNACK", "PUBLISH", "PUBACK",    "SUBSCRIBE",
      "SUBACK",  "PINGREQ", "PINGRESP", "DISCONNECT"};
  return kNames[packet.index()];
}

std::optional<std::string> StringError(std::string_view text) {
  if (text.size() > kMaxStringBytes) return "over 65535 bytes";
  // Must come before the loop: CodePointAt() reads the following bytes a first byte calls for
  // without checking that they exist.
  if (!IsValidUtf8(text)) return "not UTF-8";
  for (std::size_t i = 0; i < text.size();) {
    const auto [code_point, length] = CodePointAt(text, i);
    if (code_point == 0) return "a U+0000";
    if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) {
      return "a control character " + Hex(code_point);
    }
    // Besides the block U+FDD0 to U+FDEF, the last two code points of each plane are
    // non-characters. The mask ignores the plane and the lowest bit: 0x1FFFF & 0xFFFE is 0xFFFE,
    // so U+1FFFF is refused.
    if ((code_point >= 0xFDD0 && code_point <= 0xFDEF) ||
        (code_point & 0xFFFE) == 0xFFFE) {
      return "a non-character " + Hex(code_point);
    }
    i += length;
  }
  return std::nullopt;
}

std::optional<std::string> TopicNameError(std::string_view topic) {
  if (auto e = StringError(topic)) return e;
  if (topic.empty()) return "empty";
  // Wildcards belong in filters alone; a message goes to one exact topic.
  if (topic.find_first_of("+#") != std::string_view::npos) {
    return "a wildcard ('+' or '#') in a topic name";
  }
  return std::nullopt;
}

std::optional<std::string> TopicFilterError(std::string_view filter) {
  if (auto e = StringError(filter)) return e;
  if (filter.empty()) return "empty";
  std::size_t start = 0;
  // Goes level by level between slashes. "a/+/#" passes; "a/#/b" fails because '#' is not last,
  // and "a+/b" because '+' shares its level. Empty levels, as in "a//b", are allowed.
  while (true) {
    const std::size_t end = filter.find('/', start);
    const std::string_view level = filter.substr(
        start, end == std::string_view::npos ? std::string_view::npos
                                             : end - start);
    if (level.find('#') != std::string_view::npos &&
        (level != "#" || end != std::string_view::npos)) {
      return "'#' other than as the whole last level";
    }
    if (level.find('+') != std::string_view::npos && level != "+") {
      return "'+' other than as a whole level";
    }
    if (end == std::string_view::npos) break;
    // After a trailing slash `start` equals the filter's size; substr() accepts that and gives one
    // last empty level, which ends the loop.
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace vantor::mqtt
