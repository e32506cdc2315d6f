#pragma once

#include <memory>

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

namespace QARVO::Play::Wave {

// One wave schedule as the wave system runs it: Next is called once every fixed step.
class IWaveChain {
public:
    virtual ~IWaveChain() = default;
    virtual void Next() = 0;
};

// A link of a chain over a condition of type TCondition. A link either does its work and stops the
// chain for this step, or hands over to the next link with GoOn. The first link owns the rest.
//
// Lifetime: the condition and the cache must outlive the chain; the wave system owns both.
template <class TCondition>
class BasicWaveChain : public IWaveChain {
public:
    // Stores both on this link and on every following one, then lets each prepare, last first.
    void SetCondition(GSystem::ManagerCacheSystem* cache, TCondition* condition) {
        for (BasicWaveChain* link = this; link != nullptr; link = link->_nextChain.get()) {
            link->_cache = cache;
            link->_condition = condition;
        }
        PrepareFromLast();
    }
    void SetNext(std::unique_ptr<BasicWaveChain> next) { _nextChain = std::move(next); }
    BasicWaveChain* NextLink() const { return _nextChain.get(); }

protected:
    virtual void Prepare() {}
    void GoOn() {
        if (_nextChain) _nextChain->Next();
    }

    std::unique_ptr<BasicWaveChain> _nextChain;
    TCondition* _condition = nullptr;
    GSystem::ManagerCacheSystem* _cache = nullptr;

private:
    void PrepareFromLast() {
        if (_nextChain) _nextChain->PrepareFromLast();
        Prepare();
    }
};

// Builds a chain link by link: Start, Add<Link>() for each, Build.
template <class TChain>
class BasicWaveChainBuilder {
public:
    static BasicWaveChainBuilder Start() { return {}; }

    template <class TLink>
    BasicWaveChainBuilder& Add() {
        auto link = std::make_unique<TLink>();
        TChain* raw = link.get();
        if (_last == nullptr) {
            _first = std::move(link);
        } else {
            _last->SetNext(std::move(link));
        }
        _last = raw;
        return *this;
    }
    std::unique_ptr<TChain> Build() { return std::move(_first); }

private:
    std::unique_ptr<TChain> _first;
    TChain* _last = nullptr;
};

// A link that does nothing.
template <class TCondition>
class NullChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {}
};

}  // namespace QARVO::Play::Wave
