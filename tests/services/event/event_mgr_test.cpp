/*
 * Drives the event bus through adding, removing and emitting, with small listener objects that
 * record what reached them. Handlers are matched by target and method, so a freshly built
 * event_handler can remove one added earlier. The bus is a shared instance tied to the world,
 * which is why the fixture resets the world before taking the bus and again after each test.
 */
#include "services/event/event_mgr.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Listener {
  std::vector<std::string> got;
  EventMgr* bus = nullptr;
  void OnEvent(const std::string& name, const std::any&) { got.push_back(name); }
  void RemoveSelf(const std::string& name, const std::any&) {
    got.push_back("self");
    // Runs while the bus is still emitting this event, and changes the list being worked through.
    // The bus pointer must be set before the event is emitted.
    bus->RemoveListener(name, event_handler(this, &Listener::RemoveSelf));
  }
  void Throw(const std::string&, const std::any&) { throw std::runtime_error("handler failed"); }
};

class EventBus : public ::testing::Test {
 protected:
  void TearDown() override { rb::World::Get().Reset(); }
  // A fresh bus: the reset comes first, since it destroys whatever instance is left.
  EventMgr& bus = (rb::World::Get().Reset(), *EventMgr::Instance());
};

TEST_F(EventBus, EmitWithoutSubscribersDoesNothing) { EXPECT_NO_THROW(bus.Emit("nobody", 3)); }

TEST_F(EventBus, SameHandlerTwiceRunsTwiceAndOneRemoveLeavesOne) {
  Listener a;
  bus.AddListener("gameWin", event_handler(&a, &Listener::OnEvent));
  bus.AddListener("gameWin", event_handler(&a, &Listener::OnEvent));
  bus.Emit("gameWin");
  EXPECT_EQ(a.got.size(), 2u);
  // One removal takes away one of the two equal registrations, so the next emit reaches the
  // listener once.
  bus.RemoveListener("gameWin", event_handler(&a, &Listener::OnEvent));
  a.got.clear();
  bus.Emit("gameWin");
  EXPECT_EQ(a.got.size(), 1u);
}

TEST_F(EventBus, IdentityIsTargetAndMethod) {
  Listener a, b;
  bus.AddListener("e", event_handler(&a, &Listener::OnEvent));
  bus.RemoveListener("e", event_handler(&b, &Listener::OnEvent));    // other object
  bus.RemoveListener("e", event_handler(&a, &Listener::RemoveSelf));  // other method
  EXPECT_EQ(bus.HandlerCount("e"), 1u);
  bus.RemoveListener("e", event_handler(&a, &Listener::OnEvent));
  EXPECT_FALSE(bus.HasEvent("e"));  // the name goes with its last handler
}

TEST_F(EventBus, HandlerRemovingItselfLetsTheRestOfThatEmitRun) {
  Listener a, b;
  a.bus = &bus;
  bus.AddListener("e", event_handler(&a, &Listener::RemoveSelf));
  bus.AddListener("e", event_handler(&b, &Listener::OnEvent));
  bus.Emit("e");
  // The second emit proves the removal: a stays at one entry. The total of two for b shows that it
  // was not skipped in the first emit, when the handler ahead of it left the list.
  bus.Emit("e");
  EXPECT_EQ(a.got, std::vector<std::string>{"self"});
  EXPECT_EQ(b.got.size(), 2u);
}

TEST_F(EventBus, HandlerExceptionPropagatesAndStopsTheList) {
  Listener a, b;
  bus.AddListener("e", event_handler(&a, &Listener::Throw));
  bus.AddListener("e", event_handler(&b, &Listener::OnEvent));
  EXPECT_THROW(bus.Emit("e"), std::runtime_error);
  EXPECT_TRUE(b.got.empty());
}

TEST_F(EventBus, PayloadReachesHandlers) {
  int sky = -1;
  bool open = false;
  bus.AddListener("updateSkyBox", event_handler(this, "sky", [&](const std::string&, const std::any& d) {
                    // PayloadAs gives null when the payload holds another type, so the string sent
                    // second leaves sky at 4. PayloadIs is likewise false for the int sent first,
                    // so open is set by the second emit.
                    if (auto* row = PayloadAs<int>(d)) sky = *row;
                    open = open || PayloadIs(d, "value_OpenSky");
                  }));
  bus.Emit("updateSkyBox", 4);
  bus.Emit("updateSkyBox", std::string("value_OpenSky"));
  EXPECT_EQ(sky, 4);
  EXPECT_TRUE(open);
}

}  // namespace
