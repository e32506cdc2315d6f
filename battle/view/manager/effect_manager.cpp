/*
 * Plays visual effects, sounds and music by taking a pooled anchor and pooled controllers for each
 * play and giving the caller a serial for it. Attach and PlayBgmAsync load templates on first use,
 * build one controller pool per template, and put the serial in _effects once loading has ended.
 * Later calls go from serial to anchor to controllers through AnchorOf, which rejects an anchor
 * that has moved on to another play. An anchor returns to its pool when both its controllers are
 * gone. Loading suspends, so scene objects are held as Refs and looked at again after each wait.
 */
#include "battle/view/manager/effect_manager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "battle/view/effect/effect_component_types.h"
#include "platform/async/fire_and_forget.h"

namespace QARVO::Play::Manager {
namespace {

using Effect::EffectParent;
using Effect::Controller::AudioEffectController;
using Effect::Controller::VisualEffectController;

// An empty text is blank too, so a key that is empty or only spaces means that the record names no
// such template. The cast to unsigned char is needed because std::isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

constexpr const char* kAnchorName = "QARVO.Play.Effect.EffectParent";

}  // namespace

void EffectManager::Init() {
    Effect::RegisterEffectComponentTypes();
    Owner().KeepAcrossSceneLoads();
    _currentSerial = 0;
    _effects.Clear();
    _visualDuplicationController = {};
    _audioDuplicationController = {};
    // The pools must be forgotten on each scene load because their objects went with the old
    // scene. The listener captures this, so its id is kept for OnDestroy to remove it.
    _sceneLoaded = Owner().Manager().AddSceneLoadedListener([this](const std::string&) { ForgetPools(); });
}

void EffectManager::OnDestroy() {
    if (_sceneLoaded != 0) Owner().Manager().RemoveSceneLoadedListener(_sceneLoaded);
    SingletonForComponent::OnDestroy();
}

// Template tables are left alone: after a scene load the next Prepare*Pool call finds its template
// in the table and only rebuilds the pool, without loading again. The anchor pool object also
// stays, emptied, so it goes on making anchors on demand.
void EffectManager::ForgetPools() {
    for (auto& [key, entry] : _controllerPool) entry.second->Clear();
    _controllerPool.clear();
    if (_effectParentPool) _effectParentPool->Clear();
}

// Null brings back the shipped content. Templates already in the tables stay there, so a new
// source serves only keys that have not been looked up with a remembered result.
void EffectManager::SetTemplateSource(std::shared_ptr<IEffectTemplateSource> source) {
    _templateSource = source ? std::move(source) : std::make_shared<ContentEffectTemplateSource>();
}

// May be called again for each scene: the roots are remade where they are gone, while the anchor
// pool is made and filled only the first time.
void EffectManager::Prepare() {
    MakeRoots();
    if (_effectParentPool) return;
    _effectParentPool = std::make_unique<Pool<EffectParent*>>([this] { return MakeAnchor(); },
                                                              [this](EffectParent* anchor) { ParkAnchor(anchor); });
    _effectParentPool->Reserve(INITIAL_ANCHOR_COUNT);
}

// Creates only the roots whose Ref is empty, so it is cheap to call before each use of a root and
// repairs them after a scene load has destroyed them.
void EffectManager::MakeRoots() {
    if (!_allEffectRoot) _allEffectRoot = &platform::SceneObject::Create("All Effect Root");
    auto child = [this](platform::Ref<platform::SceneObject>& root, const char* name) {
        if (!root) root = &_allEffectRoot->CreateChild(name);
    };
    child(_effectParent, "EffectParent Pool");
    child(_iVisualEffectControllerParent, "IVisualEffectController Pool");
    child(_iAudioEffectControllerParent, "IAudioEffectController Pool");
}

EffectParent* EffectManager::MakeAnchor() {
    MakeRoots();
    platform::SceneObject& object = _effectParent->CreateChild(kAnchorName);
    object.SetActive(false);
    return &object.AddComponent<EffectParent>();
}

// Setting Serial to 0 ends the link to the old play, so AnchorOf no longer accepts this anchor for
// it. The roots are checked before the move because the scene that held them may have gone. A
// music anchor comes back here from under the manager.
void EffectManager::ParkAnchor(EffectParent* anchor) {
    anchor->ownerTransform.Reset();
    anchor->entity = nullptr;
    anchor->Serial = 0;
    anchor->Owner().SetActive(false);
    MakeRoots();
    anchor->Owner().SetParent(_effectParent.Get(), false);
}

// Needs an existing anchor pool. The controller Refs are emptied here because ParkAnchor leaves
// them, and TryDetachEffectParent reads a leftover one as a part that is still playing.
EffectParent* EffectManager::TakeAnchor(int32_t serial) {
    EffectParent* anchor = _effectParentPool->Get();
    anchor->visualEffectController.Reset();
    anchor->audioEffectController.Reset();
    anchor->Serial = serial;
    return anchor;
}

// Forgets the plays without detaching them; DetachAllInstance detaches first and then comes here.
// The playing counts are reset along with the plays, or forgotten effects would go on using up the
// limits of their ids.
void EffectManager::Clear() {
    _effects.Clear();
    ForgetPools();
    _visualDuplicationController.ResetPlayingCounts();
    _audioDuplicationController.ResetPlayingCounts();
}

// Plays with no entity or owner at the world origin. The whole record is passed on, so a visual
// key in it is played as well.
platform::Task<int32_t> EffectManager::UISound(const EffectData* effect) {
    return Attach(nullptr, nullptr, {0, 0, 0}, effect, DEFAULT_SCALE, nullptr);
}

platform::Task<int32_t> EffectManager::Attach(Entities::ICommonEntity* entity, platform::SceneObject* ownerTransform,
                                              platform::Vector3 position, const EffectData* effect, float scale,
                                              AngleDelegate angleDelegate) {
    // A record with nothing to play answers 0 before a serial or an anchor is taken.
    if (!effect || !effect->FXKey || (IsBlank(effect->FXKey->Visual) && IsBlank(effect->FXKey->Audio))) co_return 0;
    // The id and keys are copied before the first wait, so the record is not read again after a
    // suspension.
    const std::string id = effect->Id.value_or("");
    const std::string visualKey = effect->FXKey->Visual;
    const std::string audioKey = effect->FXKey->Audio;
    // Counting up before use keeps 0 free to mean no effect: after Init the first serial is 1. A
    // play that fails later still uses its number, so if 42 fails the next play gets 43.
    const int32_t serial = ++_currentSerial;
    if (!_effectParentPool) Prepare();
    platform::Ref<EffectParent> anchor = TakeAnchor(serial);
    anchor->Owner().SetName(!IsBlank(visualKey) ? visualKey + " Visual parent" : audioKey + " Audio parent");
    anchor->ownerTransform = ownerTransform;
    anchor->entity = entity;
    anchor->GetTransform().SetPosition(position);
    // A pooled anchor may still carry the rotation of its last play.
    anchor->GetTransform().SetLocalRotation(0);
    const platform::Ref<platform::SceneObject> owner = ownerTransform;

    platform::Ref<VisualEffectController> visual;
    if (!IsBlank(visualKey)) {
        // The visual is finished before the sound begins to load, so a record with both waits for
        // one after the other. Either may come back empty without stopping the other.
        visual = co_await AttachVisual(entity, anchor, serial, id, visualKey, owner, std::move(angleDelegate), scale);
    }
    platform::Ref<AudioEffectController> audio;
    if (!IsBlank(audioKey)) audio = co_await AttachAudio(entity, anchor, serial, id, audioKey);

    // The anchor may have been destroyed with its scene during the waits; there is then nothing to
    // return to the pool.
    if (!anchor) co_return 0;
    // One part is enough to keep the play. With neither, for example when the visual limit is
    // reached and there is no audio key, the anchor goes straight back and the caller gets 0.
    if (!visual && !audio) {
        _effectParentPool->Return(anchor.Get());
        co_return 0;
    }
    // Only from here on can the serial be found by Detach, Exist or GetController.
    _effects.Set(serial, anchor);
    anchor->Owner().SetActive(true);
    co_return serial;
}

// Pools are keyed by the template's address. Each entry also holds the template's shared pointer,
// so the address cannot pass to another template while the entry exists.
EffectManager::ControllerPoolPtr EffectManager::PoolOf(const TemplatePtr& effectTemplate) const {
    auto found = _controllerPool.find(effectTemplate.get());
    return found == _controllerPool.end() ? nullptr : found->second.second;
}

// Builds the pool and records it for PoolOf. The maker and the parking step hold the root as a
// Ref, since the pool is shared with controllers and may outlive the scene's root.
EffectManager::ControllerPoolPtr EffectManager::MakeControllerPool(const TemplatePtr& effectTemplate, platform::SceneObject* root) {
    const platform::Ref<platform::SceneObject> parent = root;
    auto pool = std::make_shared<Effect::Controller::ControllerPool>(
        [effectTemplate, parent] {
            platform::SceneObject* made = effectTemplate->Instantiate(parent.Get());
            // A template that does not build still gives an object, which has no controller and so never plays.
            if (!made) {
                made = parent ? &parent->CreateChild(effectTemplate->Key() + " (broken)") : &platform::SceneObject::Create("broken effect");
            }
            made->SetActive(false);
            return made;
        },
        [parent](platform::SceneObject* object) {
            object->SetActive(false);
            object->SetParent(parent.Get(), false);
        });
    _controllerPool[effectTemplate.get()] = {effectTemplate, pool};
    return pool;
}

platform::Task<platform::Ref<VisualEffectController>> EffectManager::AttachVisual(
    Entities::ICommonEntity* entity, platform::Ref<EffectParent> anchor, int32_t serial, std::string id, std::string key,
    platform::Ref<platform::SceneObject> ownerTransform, AngleDelegate angleDelegate, float scale) {
    // The limit is asked before anything is loaded, so a refused play costs neither a load nor an
    // instance.
    if (!_visualDuplicationController.CanPlay(id)) co_return {};
    co_await PrepareVisualPool(key);
    auto found = _visualTemplateTable.find(key);
    // Looked up afresh after the wait: a failed load leaves no entry, and the anchor may have gone
    // meanwhile.
    if (found == _visualTemplateTable.end() || !anchor) co_return {};
    const ControllerPoolPtr pool = PoolOf(found->second);
    if (!pool) co_return {};
    platform::SceneObject* instance = pool->Get();
    auto* controller = instance ? instance->GetComponent<VisualEffectController>() : nullptr;
    if (!controller) {
        pool->Return(instance);
        co_return {};
    }
    // Owner, serial, id and pool are set before the controller is attached, and it is activated
    // last, so it does not become active half set up.
    controller->SetOwner(ownerTransform.Get());
    controller->InitEffect(serial, id, pool, std::move(angleDelegate));
    controller->Attach(entity, *anchor, scale);
    // Counted under the record's id, not the template key, so RemoveVisualPlayingCount must be
    // given the same id to free the place.
    _visualDuplicationController.AddPlayingCount(id, controller->DuplicateCount());
    controller->SetActive(true);
    co_return platform::Ref<VisualEffectController>(controller);
}

platform::Task<platform::Ref<AudioEffectController>> EffectManager::AttachAudio(Entities::ICommonEntity* entity,
                                                                               platform::Ref<EffectParent> anchor, int32_t serial,
                                                                               std::string id, std::string key) {
    if (!_audioDuplicationController.CanPlay(id)) co_return {};
    co_await PrepareAudioPool(key);
    auto found = _audioTemplateTable.find(key);
    // Unlike the visual table, this one also holds null entries for sounds that were not found, so
    // the value is tested as well as the entry.
    if (found == _audioTemplateTable.end() || !found->second || !anchor) co_return {};
    const ControllerPoolPtr pool = PoolOf(found->second);
    if (!pool) co_return {};
    platform::SceneObject* instance = pool->Get();
    auto* controller = instance ? instance->GetComponent<AudioEffectController>() : nullptr;
    if (!controller) {
        pool->Return(instance);
        co_return {};
    }
    controller->InitAudio(serial, id, pool);
    controller->Attach(entity, *anchor);
    _audioDuplicationController.AddPlayingCount(id, controller->DuplicateCount());
    anchor->audioEffectController = controller;
    controller->SetActive(true);
    co_return platform::Ref<AudioEffectController>(controller);
}

// Makes sure that a key has both a template and a pool. A failed load is not recorded, so the next
// request for the same visual tries again.
platform::Task<void> EffectManager::PrepareVisualPool(std::string key) {
    if (!_visualTemplateTable.contains(key)) {
        auto loaded = co_await _templateSource->Load(QARVO::Asset::LabelType::effect, key);
        if (!loaded) co_return;
        _visualTemplateTable[key] = std::move(loaded);
    }
    const TemplatePtr effectTemplate = _visualTemplateTable[key];
    // The template can be known while its pool is missing, after ForgetPools; only the pool is
    // then rebuilt.
    if (PoolOf(effectTemplate)) co_return;
    MakeRoots();
    const ControllerPoolPtr pool = MakeControllerPool(effectTemplate, _iVisualEffectControllerParent.Get());
    // One instance is built and initialised ahead of the first real play, then parked. It gets -1,
    // which Attach does not give out as it counts up from 1.
    platform::SceneObject* warm = pool->Get();
    if (auto* controller = warm->GetComponent<VisualEffectController>()) controller->InitEffect(-1, key, pool, nullptr);
    pool->Return(warm);
}

platform::Task<void> EffectManager::PrepareAudioPool(std::string key) {
    if (!_audioTemplateTable.contains(key)) {
        // A sound that is not there stays remembered as missing for the run.
        _audioTemplateTable[key] = co_await _templateSource->Load(QARVO::Asset::LabelType::audio, key);
    }
    const TemplatePtr effectTemplate = _audioTemplateTable[key];
    // A sound remembered as missing ends here and gets no pool.
    if (!effectTemplate || PoolOf(effectTemplate)) co_return;
    MakeRoots();
    const ControllerPoolPtr pool = MakeControllerPool(effectTemplate, _iAudioEffectControllerParent.Get());
    platform::SceneObject* warm = pool->Get();
    if (auto* controller = warm->GetComponent<AudioEffectController>()) controller->InitAudio(-1, key, pool);
    pool->Return(warm);
}

// Uses the same preparation as Attach but takes no anchor or serial and touches no limits. The key
// is held by value because it is read again after the waits.
platform::Task<void> EffectManager::PreloadEffect(std::optional<EffectData::EffectKey> key) {
    if (!key) co_return;
    if (!IsBlank(key->Visual)) {
        co_await PrepareVisualPool(key->Visual);
        auto found = _visualTemplateTable.find(key->Visual);
        if (found != _visualTemplateTable.end()) {
            if (const ControllerPoolPtr pool = PoolOf(found->second)) pool->Reserve(PRELOAD_INSTANCE_COUNT);
        }
    }
    if (!IsBlank(key->Audio)) {
        co_await PrepareAudioPool(key->Audio);
        auto found = _audioTemplateTable.find(key->Audio);
        if (found != _audioTemplateTable.end() && found->second) {
            if (const ControllerPoolPtr pool = PoolOf(found->second)) pool->Reserve(PRELOAD_INSTANCE_COUNT);
        }
    }
}

// Finding the entry is not enough. If an entry for serial 7 still points to an anchor that now
// serves 12, the Serial check answers null, so a caller holding 7 cannot reach the play of 12. A
// destroyed anchor also gives null.
EffectParent* EffectManager::AnchorOf(int32_t serial) const {
    const platform::Ref<EffectParent>* entry = _effects.Find(serial);
    if (!entry) return nullptr;
    EffectParent* anchor = entry->Get();
    return anchor && anchor->Serial == serial ? anchor : nullptr;
}

// Stops the visual, and the sound too unless its controller says it detaches when finished. The
// serial is dropped in either case, so Exist can answer false while such a sound is still playing.
// A serial of 0, or one already dropped, does nothing.
void EffectManager::Detach(int32_t serial) {
    if (serial == 0 || !_effects.Contains(serial)) return;
    if (EffectParent* anchor = AnchorOf(serial)) {
        if (VisualEffectController* visual = anchor->visualEffectController.Get()) visual->Detach(false);
        if (AudioEffectController* audio = anchor->audioEffectController.Get()) {
            if (!audio->DetachWhenFinish()) audio->Detach(true);
        }
    }
    _effects.Remove(serial);
}

void EffectManager::TryDetachEffectParent(EffectParent* parent) {
    // An anchor that carries both parts is released by whichever ends last. A controller's Ref
    // must therefore be empty before this call can release the anchor.
    if (!parent || parent->visualEffectController || parent->audioEffectController) return;
    // The serial the anchor served is over: a later Detach of it must not reach the anchor's next play.
    if (AnchorOf(parent->Serial) == parent) _effects.Remove(parent->Serial);
    // The entry has to be removed before this step, because parking sets the anchor's Serial to 0
    // and the entry could then no longer be found through it.
    if (_effectParentPool && _effectParentPool->NeedReturn(parent)) {
        _effectParentPool->Return(parent);
        return;
    }
    // An anchor the pool no longer knows (the pools were cleared for a new scene while it played).
    parent->Serial = 0;
    parent->Owner().SetActive(false);
    platform::Destroy(parent->Owner());
}

// A blank key leaves the current music playing. The coroutine takes its own copy of the key, since
// it may go on after the caller's string is gone.
void EffectManager::PlayBgm(const std::string& key) {
    if (IsBlank(key)) return;
    platform::FireAndForget(PlayBgmAsync(key), "background music");
}

platform::Task<void> EffectManager::PlayBgmAsync(std::string key) {
    StopBgm();
    if (!_effectParentPool) Prepare();
    // Music draws from the same counter as other effects, so its serial cannot clash with theirs
    // in _effects.
    _bgmSerial = ++_currentSerial;
    const int32_t serial = _bgmSerial;
    platform::Ref<EffectParent> anchor = TakeAnchor(serial);
    anchor->Owner().SetName(key + " parent");
    // The manager is kept across scene loads, so an anchor below it survives them, unlike one
    // below the pool root.
    anchor->Owner().SetParent(&Owner(), false);
    anchor->ownerTransform.Reset();
    anchor->entity = nullptr;
    anchor->GetTransform().SetPosition({0, 0, 0});
    // Music has no effect record, so the key also serves as the id for the duplication limit.
    platform::Ref<AudioEffectController> audio = co_await AttachAudio(nullptr, anchor, serial, key, key);
    if (!anchor) co_return;
    anchor->audioEffectController = audio;
    _effects.Set(serial, anchor);
    anchor->Owner().SetActive(true);
}

// Acts only on music whose serial is in _effects. The entry is left for TryDetachEffectParent to
// remove. Once _bgmSerial is 0 a second call does nothing, as 0 is not a key there.
void EffectManager::StopBgm() {
    EffectParent* anchor = AnchorOf(_bgmSerial);
    if (!_effects.Contains(_bgmSerial)) return;
    if (anchor) {
        if (AudioEffectController* audio = anchor->audioEffectController.Get()) audio->Detach(false);
    }
    _bgmSerial = 0;
}

// Only forgets the serial; unlike Detach it stops no controller and returns no anchor.
void EffectManager::Remove(int32_t serial) {
    if (serial != 0) _effects.Remove(serial);
}

bool EffectManager::Exist(int32_t serial) const { return AnchorOf(serial) != nullptr; }

// Counts the direct children of the visual pool root across all templates, and gives 0 while there
// is no root.
int32_t EffectManager::VisualControllerCount() const {
    const platform::SceneObject* root = _iVisualEffectControllerParent.Get();
    return root ? static_cast<int32_t>(root->ChildCount()) : 0;
}

// The serials are copied first because Detach removes entries from _effects, which would disturb a
// loop over its own keys.
void EffectManager::DetachAllInstance() {
    std::vector<int32_t> serials(_effects.Keys().begin(), _effects.Keys().end());
    for (int32_t serial : serials) Detach(serial);
    Clear();
}

// The owner is a plain pointer that is not owned here, so it must be reset through
// SetEffectListOwner before it is destroyed. Without an owner the call does nothing.
void EffectManager::RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial) {
    if (_effectListOwner) _effectListOwner->RemoveEffectList(entity, serial);
}

}  // namespace QARVO::Play::Manager
