/*
 * Checks which handlers an Event calls, in what order and with which arguments, above all when the
 * handler list changes or the event is raised again during a raise. Receivers append a line of
 * text to one shared list, so a single comparison covers order, receiver, method and value
 * together. The tests subscribe, raise with distinct numbers and compare that list, so a line such
 * as b.First(2) tells which raise it came from. Handlers that act on the event while it is being
 * raised are small local structs holding a pointer to it.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Calls = std::vector<std::string>;

/// A receiver that writes "<name>.<operation>(<value>)" for each call it gets.
struct Recorder {
    std::string name;
    // Borrowed, not owned: the list has to outlive the recorder. Recorders that share one list
    // interleave their lines in call order.
    Calls* calls;

    void OnFirst(int value) { calls->push_back(name + ".First(" + std::to_string(value) + ")"); }
    void OnSecond(int value) { calls->push_back(name + ".Second(" + std::to_string(value) + ")"); }
};

// A free function has no receiver to carry the list, so it finds it here. The fixture sets the
// pointer before each test and clears it afterwards; FreeHandler must not be called while it is
// null.
Calls* freeHandlerCalls = nullptr;
void FreeHandler(int value) { freeHandlerCalls->push_back("free(" + std::to_string(value) + ")"); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { freeHandlerCalls = &_calls; }
    void TearDown() override { freeHandlerCalls = nullptr; }

    // The members are destroyed in reverse order, so the event goes first, while the receivers it
    // may still point to exist, and the list they write to goes last.
    Calls _calls;
    Recorder _a{"a", &_calls};
    Recorder _b{"b", &_calls};
    Event<int> _event;
};

// The raise itself must cope with an empty list; nobody has to test Empty() beforehand.
TEST_F(EventTest, RaiseWithoutHandlersDoesNothing) {
    EXPECT_TRUE(_event.Empty());
    _event.Raise(1);
    EXPECT_TRUE(_calls.empty());
}

// Subscribes b before a, with the free function in between, so that sorting by address or name, or
// keeping free functions apart from methods, would show up in the order.
TEST_F(EventTest, HandlersRunInSubscriptionOrderWithTheSameArguments) {
    _event.Subscribe(&_b, &Recorder::OnFirst);
    _event.Subscribe(&FreeHandler);
    _event.Subscribe(&_a, &Recorder::OnSecond);

    _event.Raise(7);

    EXPECT_EQ(_calls, (Calls{"b.First(7)", "free(7)", "a.Second(7)"}));
    _event.Unsubscribe(&_b, &Recorder::OnFirst);
    _event.Unsubscribe(&FreeHandler);
    _event.Unsubscribe(&_a, &Recorder::OnSecond);
    EXPECT_TRUE(_event.Empty());
}

// The list does not merge equal handlers. Two subscriptions give two calls for raise 1, and one
// removal leaves one call for raise 2.
TEST_F(EventTest, DuplicateRunsOncePerOccurrenceAndOneUnsubscriptionLeavesOne) {
    _event.Subscribe(&_a, &Recorder::OnFirst);
    _event.Subscribe(&_a, &Recorder::OnFirst);
    EXPECT_EQ(_event.Count(), 2u);

    _event.Raise(1);
    _event.Unsubscribe(&_a, &Recorder::OnFirst);
    _event.Raise(2);

    EXPECT_EQ(_calls, (Calls{"a.First(1)", "a.First(1)", "a.First(2)"}));
    EXPECT_EQ(_event.Count(), 1u);
}

// From a, b, a the last entry goes and a, b remains.
TEST_F(EventTest, UnsubscribeRemovesTheLastOccurrence) {
    _event.Subscribe(&_a, &Recorder::OnFirst);
    _event.Subscribe(&_b, &Recorder::OnFirst);
    _event.Subscribe(&_a, &Recorder::OnFirst);

    _event.Unsubscribe(&_a, &Recorder::OnFirst);
    _event.Raise(3);

    // Removing the first occurrence instead would have run b before a.
    EXPECT_EQ(_calls, (Calls{"a.First(3)", "b.First(3)"}));
}

TEST_F(EventTest, RemovingTheOnlyHandlerEmptiesTheList) {
    _event.Subscribe(&FreeHandler);
    _event.Unsubscribe(&FreeHandler);

    EXPECT_TRUE(_event.Empty());
    EXPECT_EQ(_event.Count(), 0u);
    _event.Raise(4);
    EXPECT_TRUE(_calls.empty());
}

/// A handler that is not equal to `a.OnFirst`, which the list holds.
struct ForeignHandler {
    // Also becomes the end of the generated test name, so it must be unique among the cases and
    // use only letters, digits and underscores.
    const char* label;
    // A plain function pointer gives the cases one common type, although they remove a method or a
    // free function. The lambdas below convert to it because they capture nothing, so the
    // recorders come in as arguments.
    void (*unsubscribe)(Event<int>&, Recorder& a, Recorder& b);
};

// GoogleTest finds this overload through the argument's namespace and prints the label instead of
// the struct's raw bytes.
void PrintTo(const ForeignHandler& handler, std::ostream* out) { *out << handler.label; }

class EventForeignHandlerTest : public EventTest, public ::testing::WithParamInterface<ForeignHandler> {};

// A handler matches only when receiver and method are both equal. The cases change one of the two,
// or remove a free function that was never added, and a's subscription must survive each of them.
TEST_P(EventForeignHandlerTest, UnsubscribingItRemovesNothing) {
    _event.Subscribe(&_a, &Recorder::OnFirst);

    GetParam().unsubscribe(_event, _a, _b);
    _event.Raise(5);

    EXPECT_EQ(_event.Count(), 1u);
    EXPECT_EQ(_calls, (Calls{"a.First(5)"}));
    _event.Unsubscribe(&_a, &Recorder::OnFirst);
}

INSTANTIATE_TEST_SUITE_P(
    NotEqual, EventForeignHandlerTest,
    ::testing::Values(
        ForeignHandler{"OtherMethodSameReceiver",
                       [](Event<int>& e, Recorder& a, Recorder&) { e.Unsubscribe(&a, &Recorder::OnSecond); }},
        ForeignHandler{"SameMethodOtherReceiver",
                       [](Event<int>& e, Recorder&, Recorder& b) { e.Unsubscribe(&b, &Recorder::OnFirst); }},
        ForeignHandler{"FreeFunctionNeverAdded",
                       [](Event<int>& e, Recorder&, Recorder&) { e.Unsubscribe(&FreeHandler); }}),
    [](const ::testing::TestParamInfo<ForeignHandler>& info) { return std::string(info.param.label); });

// The remover runs first and takes b off the list, yet b still gets value 1 because the raise
// under way is unaffected. Raise 2 no longer reaches b, and the remover's second attempt finds
// nothing to remove and does no harm.
TEST_F(EventTest, UnsubscribingDuringARaiseTakesEffectFromTheNextRaise) {
    struct Remover {
        Event<int>* event;
        Recorder* victim;
        void OnRaise(int) { event->Unsubscribe(victim, &Recorder::OnFirst); }
    } remover{&_event, &_b};
    _event.Subscribe(&remover, &Remover::OnRaise);
    _event.Subscribe(&_b, &Recorder::OnFirst);

    _event.Raise(1);
    _event.Raise(2);

    EXPECT_EQ(_calls, (Calls{"b.First(1)"}));
    _event.Unsubscribe(&remover, &Remover::OnRaise);
}

TEST_F(EventTest, SubscribingDuringARaiseTakesEffectFromTheNextRaise) {
    struct Adder {
        Event<int>* event;
        Recorder* newcomer;
        bool added = false;
        void OnRaise(int) {
            // Without this flag raise 2 would add a second subscription, and the single
            // Unsubscribe at the end of the test would leave it behind.
            if (added) return;
            added = true;
            event->Subscribe(newcomer, &Recorder::OnFirst);
        }
    } adder{&_event, &_a};
    _event.Subscribe(&adder, &Adder::OnRaise);

    _event.Raise(1);
    _event.Raise(2);

    EXPECT_EQ(_calls, (Calls{"a.First(2)"}));
    _event.Unsubscribe(&adder, &Adder::OnRaise);
    _event.Unsubscribe(&_a, &Recorder::OnFirst);
}

// Outside a raise the list changes in place; inside one, the first change copies it and later
// changes edit that copy, while the raise goes on with the list it began with.
TEST_F(EventTest, SeveralChangesDuringARaiseAllTakeEffectFromTheNextRaise) {
    struct Replacer {
        Event<int>* event;
        Recorder* first;
        Recorder* second;
        // Makes three changes within one raise and ends by removing itself while it is still
        // running. The list goes from replacer, b.First to b.First, a.First, b.Second.
        void OnRaise(int) {
            event->Subscribe(first, &Recorder::OnFirst);
            event->Subscribe(second, &Recorder::OnSecond);
            event->Unsubscribe(this, &Replacer::OnRaise);
        }
    } replacer{&_event, &_a, &_b};
    _event.Subscribe(&replacer, &Replacer::OnRaise);
    _event.Subscribe(&_b, &Recorder::OnFirst);

    // Raise 1 still uses the old list, so b.First gets 1 and the newcomers get nothing. Raise 2
    // runs the new list in order. The removal after it happens outside a raise and leaves a.First
    // and b.Second for raise 3.
    _event.Raise(1);
    _event.Raise(2);
    _event.Unsubscribe(&_b, &Recorder::OnFirst);
    _event.Raise(3);

    EXPECT_EQ(_calls, (Calls{"b.First(1)", "b.First(2)", "a.First(2)", "b.Second(2)", "a.First(3)", "b.Second(3)"}));
    _event.Unsubscribe(&_a, &Recorder::OnFirst);
    _event.Unsubscribe(&_b, &Recorder::OnSecond);
    EXPECT_TRUE(_event.Empty());
    EXPECT_EQ(_event.Count(), 0u);
}

// The nested raise walks the whole list from the start, so a, the reraiser and b all see 2 before
// the outer raise goes on to give b its 1. The last handler therefore receives the values in
// reverse order.
TEST_F(EventTest, ARaiseFromInsideAHandlerRunsToCompletionFirst) {
    // The middle handler raises the same event once more, as a level reload does from its own handler.
    struct Reraiser {
        Event<int>* event;
        Calls* calls;
        void OnRaise(int value) {
            calls->push_back("reraiser(" + std::to_string(value) + ")");
            // Limits the nesting to one level; raising without this condition would recurse
            // without end.
            if (value == 1) event->Raise(2);
        }
    } reraiser{&_event, &_calls};
    _event.Subscribe(&_a, &Recorder::OnFirst);
    _event.Subscribe(&reraiser, &Reraiser::OnRaise);
    _event.Subscribe(&_b, &Recorder::OnFirst);

    _event.Raise(1);

    EXPECT_EQ(_calls, (Calls{"a.First(1)", "reraiser(1)", "a.First(2)", "reraiser(2)", "b.First(2)", "b.First(1)"}));
    _event.Unsubscribe(&_a, &Recorder::OnFirst);
    _event.Unsubscribe(&reraiser, &Reraiser::OnRaise);
    _event.Unsubscribe(&_b, &Recorder::OnFirst);
}

// The forwarder turns 3 into 30 and raises the inner event, whose handler b finishes before the
// outer event moves on to a.
TEST_F(EventTest, ARaiseOfAnotherEventFromAHandlerRunsToCompletionFirst) {
    Event<int> inner;
    struct Forwarder {
        Event<int>* inner;
        void OnRaise(int value) { inner->Raise(value * 10); }
    } forwarder{&inner};
    _event.Subscribe(&forwarder, &Forwarder::OnRaise);
    _event.Subscribe(&_a, &Recorder::OnFirst);
    inner.Subscribe(&_b, &Recorder::OnSecond);

    _event.Raise(3);

    EXPECT_EQ(_calls, (Calls{"b.Second(30)", "a.First(3)"}));
    _event.Unsubscribe(&forwarder, &Forwarder::OnRaise);
    _event.Unsubscribe(&_a, &Recorder::OnFirst);
    inner.Unsubscribe(&_b, &Recorder::OnSecond);
}

TEST(EventArgumentTest, EachHandlerGetsItsOwnCopyOfTheArguments) {
    struct Record {
        int value;
    };
    struct Handler {
        std::vector<int> seen;
        // Takes the record by value and then overwrites it. If the handlers shared one object, the
        // second would see -1, and so might the caller's own record.
        void OnRaise(Record record) {
            seen.push_back(record.value);
            record.value = -1;
        }
    } first, second;
    Event<Record> event;
    event.Subscribe(&first, &Handler::OnRaise);
    event.Subscribe(&second, &Handler::OnRaise);
    Record raised{42};

    event.Raise(raised);

    EXPECT_EQ(first.seen, std::vector<int>{42});
    EXPECT_EQ(second.seen, std::vector<int>{42});
    EXPECT_EQ(raised.value, 42);
    event.Unsubscribe(&first, &Handler::OnRaise);
    event.Unsubscribe(&second, &Handler::OnRaise);
}

// The method pointer belongs to Listener while the receiver is given as a Feature, so the address
// must be converted to the Listener part both for the call and for the comparison when
// unsubscribing. Using the unconverted address for the call would run OnRaise on the Padding part,
// and received would not become 9.
TEST(EventReceiverTest, AMethodOfASecondBaseIsCalledOnAndRemovedByThatBase) {
    // Only the second base's address differs from the object's, so a lost adjustment would show.
    struct Padding {
        virtual ~Padding() = default;
        // Together with the virtual destructor this gives Padding a size of its own, so it cannot
        // collapse as an empty base and leave Listener at the object's own address.
        int unused = 0;
    };
    struct Listener {
        virtual ~Listener() = default;
        int received = 0;
        void OnRaise(int value) { received = value; }
    };
    struct Feature : Padding, Listener {};
    Feature feature;
    Event<int> event;

    event.Subscribe(&feature, &Listener::OnRaise);
    event.Raise(9);
    event.Unsubscribe(&feature, &Listener::OnRaise);

    EXPECT_EQ(feature.received, 9);
    EXPECT_TRUE(event.Empty());
}

} // namespace
} // namespace Engine
