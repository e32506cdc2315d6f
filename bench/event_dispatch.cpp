/*
 * Measures what one message through the event dispatcher costs with 1, 10 and 100 subscribers.
 * They register with the process-wide dispatcher before timing starts; each iteration then sends a
 * new record, whose damage the handlers add to their own totals. Release is called before and
 * after the run because the dispatcher outlives it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/event_params.h"

namespace {

using namespace QARVO::EventDisp;

// A battle-presentation-like subscriber: one typed record handler that reads a field.
class HitCounter : public EventSubscriber {
public:
    const EventHandlerList& Handlers() const override {
        // Built once and shared by all instances, so it names a member function and no object.
        static const EventHandlerList handlers = EventHandlerList().On(EventDpType::GotDamage, &HitCounter::OnGotDamage);
        return handlers;
    }
    double total = 0;

private:
    void OnGotDamage(const std::shared_ptr<GotDamageParam>& param) { total += param->Damage; }
};

// One send of GotDamage, with a freshly made record as the battle does, to `range(0)` handlers.
void EventsDispatched(benchmark::State& state) {
    EventDispatcher::Instance().Release();
    std::vector<std::unique_ptr<HitCounter>> subscribers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        subscribers.push_back(std::make_unique<HitCounter>());
        EventDispatcher::Instance().Register(*subscribers.back());
    }
    EventDispatcher& bus = EventDispatcher::Instance();
    for (auto _ : state) {
        auto param = std::make_shared<GotDamageParam>();
        param->Damage = 12.5f;
        bus.SendMessage(EventDpType::GotDamage, param);
    }
    state.SetItemsProcessed(state.iterations());
    // With 100 subscribers, one iteration counts as 100 calls.
    state.counters["handler_calls_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(subscribers.front()->total);
    // Comes while the registered subscribers are still alive.
    EventDispatcher::Instance().Release();
}

BENCHMARK(EventsDispatched)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
