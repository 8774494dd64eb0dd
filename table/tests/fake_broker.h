// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// An MQTT broker in memory, for the protocol's tests: it keeps the last
// retained message of each topic, replays them on every subscription (in
// topic order, as a real broker walks its tree), and hands each device what
// it publishes. A test may make it deliver each message twice, shuffle what
// is in flight, lose what is in flight, or restart it (the retained
// messages stay, as with persistence on). Devices connect and disconnect.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "table/table_device.h"

namespace vantor::testing {

class FakeBroker {
 public:
  struct Delivery {
    TableDevice* to;
    LoggedMessage message;
  };

  // Every message is delivered twice.
  bool duplicate = false;
  // What is in flight is handed over in a random order of this seed.
  std::optional<unsigned> shuffleSeed;

  void Connect(TableDevice& device) {
    connected_.push_back(&device);
    Collect(device);
    for (const auto& [topic, payload] : retained_) {
      flight_.push_back({&device, {topic, payload}});
    }
  }
  void Disconnect(TableDevice& device) {
    std::erase(connected_, &device);
    std::erase_if(flight_, [&](const Delivery& d) { return d.to == &device; });
  }
  // A publish a test makes itself, as mosquitto_pub would.
  void Inject(const QString& topic, const QByteArray& payload,
              bool retain = true) {
    Publish({topic, payload}, retain);
  }
  // The broker stops and starts again: nothing in flight arrives, and
  // every device subscribes again and gets the retained messages.
  void Restart() {
    flight_.clear();
    const std::vector<TableDevice*> devices = connected_;
    connected_.clear();
    for (TableDevice* device : devices) Connect(*device);
  }
  void LoseInFlight() { flight_.clear(); }

  // Delivers until nothing is left in flight, at most `limit` deliveries.
  // Returns false if it stopped at the limit.
  bool Run(int limit = 100000) {
    std::mt19937 order(shuffleSeed.value_or(0));
    for (int i = 0; i < limit; ++i) {
      for (TableDevice* device : connected_) Collect(*device);
      if (flight_.empty()) return true;
      if (shuffleSeed) {
        std::shuffle(flight_.begin(), flight_.end(), order);
      }
      const Delivery delivery = flight_.front();
      flight_.pop_front();
      delivery.to->Receive(delivery.message.topic, delivery.message.payload);
    }
    return false;
  }

  // Hands the device the first message in flight to it, and nothing else.
  bool DeliverNextTo(TableDevice& device) {
    for (TableDevice* each : connected_) Collect(*each);
    const auto next =
        std::find_if(flight_.begin(), flight_.end(),
                     [&](const Delivery& d) { return d.to == &device; });
    if (next == flight_.end()) return false;
    const Delivery delivery = *next;
    flight_.erase(next);
    device.Receive(delivery.message.topic, delivery.message.payload);
    return true;
  }

  const std::map<QString, QByteArray>& Retained() const { return retained_; }

 private:
  void Collect(TableDevice& device) {
    for (LoggedMessage& message : device.TakeOutgoing()) {
      Publish(message, true);
    }
  }
  void Publish(const LoggedMessage& message, bool retain) {
    if (retain) retained_[message.topic] = message.payload;
    for (TableDevice* device : connected_) {
      flight_.push_back({device, message});
      if (duplicate) flight_.push_back({device, message});
    }
  }

  std::map<QString, QByteArray> retained_;
  std::vector<TableDevice*> connected_;
  std::deque<Delivery> flight_;
};

}  // namespace vantor::testing
