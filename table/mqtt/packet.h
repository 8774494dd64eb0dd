// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The MQTT 3.1.1 packets a table sends and receives, as plain values.
//
// Only what the table uses is here: CONNECT/CONNACK, PUBLISH/PUBACK (QoS 0
// and 1), SUBSCRIBE/SUBACK, PINGREQ/PINGRESP and DISCONNECT. QoS 2 and
// UNSUBSCRIBE are never sent, and decoding refuses them (codec.h). Strings
// are UTF-8 as MQTT carries them; payloads and passwords are bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantor::mqtt {

using Bytes = std::vector<std::uint8_t>;

// The largest remaining length the four length bytes of MQTT can say.
inline constexpr std::uint32_t kMaxRemainingLength = 268'435'455;

enum class Qos : std::uint8_t { kAtMostOnce = 0, kAtLeastOnce = 1 };

struct Will {
  std::string topic{};
  Bytes message{};
  Qos qos = Qos::kAtMostOnce;
  bool retain = false;
  bool operator==(const Will&) const = default;
};

struct Connect {
  std::string client_id{};
  // Off: the broker keeps the subscriptions and the QoS 1 messages in flight
  // while the client is away, and resends them when it comes back.
  bool clean_session = false;
  // Seconds; 0 turns the broker's check off.
  std::uint16_t keep_alive = 0;
  std::optional<std::string> username{};
  // MQTT 3.1.1 allows a password only with a user name.
  std::optional<Bytes> password{};
  std::optional<Will> will{};
  bool operator==(const Connect&) const = default;
};

// The broker's answer to CONNECT.
enum class ConnectReturn : std::uint8_t {
  kAccepted = 0,
  kUnacceptableProtocolVersion = 1,
  kIdentifierRejected = 2,
  kServerUnavailable = 3,
  kBadUserNameOrPassword = 4,
  kNotAuthorized = 5,
};

struct Connack {
  bool session_present = false;
  ConnectReturn code = ConnectReturn::kAccepted;
  bool operator==(const Connack&) const = default;
};

struct Publish {
  std::string topic{};
  Bytes payload{};
  Qos qos = Qos::kAtMostOnce;
  bool retain = false;
  // Set on a QoS 1 message sent again under the same packet id.
  bool duplicate = false;
  // Non-zero exactly when qos is kAtLeastOnce.
  std::uint16_t packet_id = 0;
  bool operator==(const Publish&) const = default;
};

struct Puback {
  std::uint16_t packet_id = 0;
  bool operator==(const Puback&) const = default;
};

struct Subscription {
  std::string filter{};
  Qos qos = Qos::kAtLeastOnce;
  bool operator==(const Subscription&) const = default;
};

struct Subscribe {
  std::uint16_t packet_id = 0;
  // At least one.
  std::vector<Subscription> subscriptions{};
  bool operator==(const Subscribe&) const = default;
};

// One return code per subscription of the SUBSCRIBE, in its order.
struct Suback {
  static constexpr std::uint8_t kFailure = 0x80;
  std::uint16_t packet_id = 0;
  // The granted QoS (0 or 1 here, 2 allowed on the wire) or kFailure.
  std::vector<std::uint8_t> return_codes{};
  bool operator==(const Suback&) const = default;
};

struct Pingreq {
  bool operator==(const Pingreq&) const = default;
};
struct Pingresp {
  bool operator==(const Pingresp&) const = default;
};
struct Disconnect {
  bool operator==(const Disconnect&) const = default;
};

using Packet = std::variant<Connect, Connack, Publish, Puback, Subscribe,
                            Suback, Pingreq, Pingresp, Disconnect>;

}  // namespace vantor::mqtt
