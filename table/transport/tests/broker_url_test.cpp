// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/transport/broker_url.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Runs tables of broker addresses through ReadBrokerUrl, and passes the accepted ones on to
// SecurePageRefusal in the last test. An accepted address is judged by the host and port of the
// resulting QUrl, a refused one by a fragment of its error text. SecurePageRefusal works on a
// parsed QUrl, so its cases must get through ReadBrokerUrl first. The ASSERT on ok() ends the test
// before value() or error() is read from the wrong kind of result.
TEST(ReadBrokerUrl, TakesWebSocketUrlsWithAHost) {
  const struct {
    const char* text;
    const char* host;
    int port;
  } cases[] = {
      {"ws://127.0.0.1:8080", "127.0.0.1", 8080},
      {"wss://broker.example/mqtt", "broker.example", -1},
      {"  WSS://Broker.Example:8081/  ", "broker.example", 8081},
      {"ws://[::1]:9001", "::1", 9001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<QUrl> url = ReadBrokerUrl(QString::fromUtf8(c.text));
    ASSERT_TRUE(url.ok()) << url.error();
    EXPECT_EQ(url.value().host(), QString::fromUtf8(c.host));
    EXPECT_EQ(url.value().port(), c.port);
  }
}

TEST(ReadBrokerUrl, RefusesAnythingElseSayingWhy) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "No broker address"},
      {"   ", "No broker address"},
      {"broker.example:8080", "must start with ws:// or wss://"},
      {"mqtt://broker.example:1883", "must start with ws:// or wss://"},
      {"http://broker.example", "must start with ws:// or wss://"},
      {"tcp://127.0.0.1:1883", "must start with ws:// or wss://"},
      {"ws://", "names no host"},
      {"ws:///mqtt", "names no host"},
      {"ws://host:99999", "is not a broker address"},
      {"ws://alice:pw@broker.example", "login goes in its own fields"},
      {"wss://broker.example/#x", "no '#' part"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<QUrl> url = ReadBrokerUrl(QString::fromUtf8(c.text));
    ASSERT_FALSE(url.ok());
    // Looks for a fragment, so the wording around it may change without breaking the test.
    EXPECT_NE(url.error().find(c.error), std::string::npos) << url.error();
  }
}

TEST(SecurePageRefusal, LetsAnHttpsPageReachOnlyWssOrThisDevice) {
  const struct {
    const char* text;
    bool refused;
  } cases[] = {
      {"wss://broker.example:8081/", false},
      {"WSS://Broker.Example/", false},
      {"ws://localhost:8080/", false},
      {"ws://LocalHost:8080/", false},
      {"ws://table.localhost:8080/", false},
      {"ws://127.0.0.1:8080/", false},
      {"ws://[::1]:8080/", false},
      {"ws://broker.example:8080/", true},
      {"ws://192.168.1.20:8080/", true},
      {"ws://localhost.example:8080/", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<QUrl> url = ReadBrokerUrl(QString::fromUtf8(c.text));
    ASSERT_TRUE(url.ok()) << url.error();
    const std::optional<QString> refusal = SecurePageRefusal(url.value());
    EXPECT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      // A refusal has to name the scheme that would work, so that the reader knows what to type
      // instead.
      EXPECT_TRUE(refusal->contains(QLatin1String("wss://")));
    }
  }
}

}  // namespace
}  // namespace vantor
