/*
 * Checks routines owned by a component, tasks without an owner, repeating calls, tweens, jobs and
 * helper threads. Many tests share one counter behind a shared pointer: its value tells how far a
 * routine got, and its use count falls back to 1 when the coroutine frame with the other copy is
 * gone. The last test needs no world and works with real threads.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/async/Job.h"
#include "engine/async/Tween.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

class Counter : public Component {
public:
    void Bump() { ++bumps; }
    // The call cancels its own repetition while it is running, so it counts once however long the
    // test goes on.
    void BumpOnce() {
        Bump();
        CancelCalls(&Counter::BumpOnce);
    }

    int bumps = 0;
};

/// The count's use count shows whether the frame still exists.
Routine CountAfter(Wait wait, std::shared_ptr<int> count) {
    while (true) {
        // Counting comes before the wait, so the first count needs no frame to pass.
        ++*count;
        co_await wait;
    }
}

Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine AwaitFailure(std::shared_ptr<int> count) {
    co_await FailLater();
    // Reached only if the inner failure were swallowed, so a count of 0 proves that it ended this
    // routine too.
    ++*count;
}

Routine HideSelf(SceneObject* object, std::shared_ptr<int> count) {
    object->Hide();
    // The object is hidden by now, yet the nested routine still starts and counts once before its
    // first wait ends it.
    co_await CountAfter(NextFrame(), count);
}

class RoutineTest : public WorldTest {
protected:
    SceneObject& object = SceneObject::Create("owner");
    Counter& owner = object.Add<Counter>();
    std::shared_ptr<int> count = std::make_shared<int>();
};

TEST_F(RoutineTest, ARoutineSurvivesDisablingAndEndsWithHiding) {
    const RoutineHandle handle = owner.StartRoutine(CountAfter(NextFrame(), count));
    EXPECT_EQ(*count, 1);
    owner.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(*count, 3);

    object.Hide();
    EXPECT_FALSE(handle.IsRunning());
    // Hiding destroys the frame at once, not in a later frame, which leaves the fixture's pointer
    // as the only one.
    EXPECT_EQ(count.use_count(), 1);
    object.Show();
    RunFrames();
    EXPECT_EQ(*count, 3);
}

TEST_F(RoutineTest, ARoutineThatHidesItsObjectRunsOnToItsNextWait) {
    owner.StartRoutine(HideSelf(&object, count));
    RunFrames(2);
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(RoutineTest, ATaskOutlivesObjectsAndOnlyRealTimeIgnoresTheScale) {
    const auto real = std::make_shared<int>();
    StartTask(CountAfter(Seconds(2), count));
    StartTask(CountAfter(RealSeconds(2), real));
    object.Destroy();
    // A hundred frames make up the two seconds, so after 99 the wait is one frame short.
    RunFrames(99);
    EXPECT_EQ(*count, 1);
    RunFrames();
    EXPECT_EQ(*count, 2);

    Time::SetScale(0);
    // At scale 0 the scaled wait stands still, while the real one ends again and brings its count
    // from 2 to 3.
    RunSeconds(2);
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(*real, 3);
}

TEST_F(RoutineTest, AFailureEndsTheWholeChainAndIsReported) {
    owner.StartRoutine(AwaitFailure(count));
    RunFrames(2);
    EXPECT_EQ(*count, 0);
    EXPECT_EQ(log.Count("Counter: inner"), 1);
    expectedFailures = 1;
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirRateUntilCancelled) {
    // Frames last 0.02 seconds, so the interval falls between them. Twenty calls a second need the
    // remainder carried over; rounding each interval up to three frames would give only 16.
    owner.CallRepeating(&Counter::Bump, 0.05f, 0.05f);
    object.Hide();
    RunSeconds(1);
    EXPECT_EQ(owner.bumps, 20);

    owner.CallRepeating(&Counter::BumpOnce, 0, 0.1f);
    // Each method is cancelled by itself: `BumpOnce` stays scheduled and adds the single call that
    // makes 21.
    owner.CancelCalls(&Counter::Bump);
    RunSeconds(1);
    EXPECT_EQ(owner.bumps, 21);
}

TEST_F(RoutineTest, ATweenEndsExactlyOnItsTargetOrDiesWithItsOwner) {
    Transform& transform = object.GetTransform();
    TweenLocalPosition(transform, {0.3f, 0, 0}, {.duration = 1, .ease = Ease::Linear, .onComplete = [&] { ++*count; }});
    RunSeconds(0.5f);
    EXPECT_THAT(transform.Position(), IsNear({0.15f, 0, 0}));
    RunSeconds(0.6f);
    // Compared exactly, since the tween must end on the target itself and not merely close to it.
    EXPECT_EQ(transform.Position().x, 0.3f);

    TweenLocalScale(transform, Vec3(2), {.duration = 1, .onComplete = [&] { ++*count; }});
    // The second tween loses its owner before it ends, so its callback does not run and the count
    // stays at 1.
    object.Destroy();
    RunSeconds(2);
    EXPECT_EQ(*count, 1);
}

TEST_F(RoutineTest, AJobCompletesInTheNextFrameAndHandsOverItsFailure) {
    Job job([] { throw std::runtime_error("worker"); });
    // Completion shows only once a frame has run, however quickly the worker is done.
    EXPECT_FALSE(job.IsCompleted());
    RunFrames();
    EXPECT_TRUE(job.IsCompleted());
    // The worker's exception is kept and thrown again here, on the calling thread.
    EXPECT_THROW(job.Complete(), std::runtime_error);
}

TEST(Workers, TheLeadRunsOnTheCallerAndNoHelperOutlivesItEvenWhenItThrows) {
    for (const bool leadThrows : {false, true}) {
        constexpr int Items = 10000;
        std::vector<std::atomic<int>> done(Items);
        std::atomic<int> next = 0;
        std::atomic<int> helping = 0;
        const auto take = [&] {
            // The atomic increment gives each item to one thread only. `next` may run past the
            // end, but such numbers are not used as an index.
            for (int item = next++; item < Items; item = next++) ++done[static_cast<std::size_t>(item)];
        };
        const auto help = [&] {
            ++helping;
            take();
            // Still busy for a while after the work has run out.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Lowered only after the sleep, so a return that did not wait for the helpers would
            // leave the count above 0. They also use these locals by reference and must not
            // outlive them.
            --helping;
        };
        std::thread::id leader;
        const auto run = [&] {
            RunWithHelp(
                [&] {
                    leader = std::this_thread::get_id();
                    // The lead fails before taking any items, so the check that each item was done
                    // once belongs to the other case.
                    if (leadThrows) throw std::runtime_error("lead");
                    take();
                },
                WorkerCount(), help);
        };
        if (leadThrows) {
            EXPECT_THROW(run(), std::runtime_error);
        } else {
            run();
            EXPECT_TRUE(std::ranges::all_of(done, [](const std::atomic<int>& item) { return item == 1; }));
        }
        EXPECT_EQ(leader, std::this_thread::get_id());
        EXPECT_EQ(helping, 0);
    }
}

}  // namespace
}  // namespace Rubbleyard
