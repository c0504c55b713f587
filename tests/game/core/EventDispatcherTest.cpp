/*
 * Checks the order, removal and failure rules of the event buses with a listener that writes one
 * letter per call, so that a single string shows who was called and when. The buses outlive a
 * test, and its listeners are dropped once their owner is gone.
 */
#include "game/core/EventData.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

constexpr std::string_view Key = "TEST";

struct Listener : Referent {
    void A() { heard += 'a'; }
    void B(const EventData& data) { heard += data.E_Bool ? 'B' : 'b'; }
    void Leave() {
        EventBus::RemoveListener(Key, *this, &Listener::Leave);
        EventBus::RemoveListener(Key, *this, &Listener::A);
    }
    void Fail() { throw std::runtime_error(heard); }

    std::string heard;
};

TEST(EventDispatcher, CallsOneChannelInOrderAndRemovesTheLastMatch) {
    Listener listener;
    EventBus::AddListener(Key, listener, &Listener::A);
    EventBus::AddListener(Key, listener, &Listener::B);
    EventBus::AddListener(Key, listener, &Listener::A);
    ObjectBus::DispatchEvent(Key, listener);
    EventBus::DispatchEvent("OTHER");
    EventBus::DispatchEvent(Key, {.E_Bool = true});
    // Listeners are now A, B. Had the first A gone instead, the last dispatch would add "ba" and
    // not "ab".
    EventBus::RemoveListener(Key, listener, &Listener::A);
    EventBus::DispatchEvent(Key);
    EXPECT_EQ(listener.heard, "aBaab");
}

TEST(EventDispatcher, ChangesDuringADispatchApplyToTheNext) {
    Listener listener;
    EventBus::AddListener(Key, listener, &Listener::Leave);
    EventBus::AddListener(Key, listener, &Listener::A);
    // `Leave` removes `A` while this dispatch runs, yet `A` is still called once.
    EventBus::DispatchEvent(Key);
    EventBus::DispatchEvent(Key);
    EXPECT_EQ(listener.heard, "a");
}

TEST(EventDispatcher, AFailureStopsTheDispatchAndAGoneOwnerIsDropped) {
    Listener listener;
    {
        Listener failing;
        EventBus::AddListener(Key, failing, &Listener::Fail);
        EventBus::AddListener(Key, listener, &Listener::A);
        EXPECT_THROW(EventBus::DispatchEvent(Key), std::runtime_error);
    }
    EventBus::DispatchEvent(Key);
    // A single "a" proves that the throwing dispatch never reached `A`, and that the next one did.
    EXPECT_EQ(listener.heard, "a");
}

}  // namespace
}  // namespace Rubbleyard
