// Placeholder so the core links until the scene objects and scenes land; the helper that owns
// scene/ deletes this file.
#include "scene/Scene.h"

// The frame count is ignored here, so FrameCount and State keep their zero. Init is virtual and
// runs last, so an override finds the fields above it already set.
void TSceneObject::Create(const std::string& name, float x, float y, float w, float h, uint8_t,
                          bool clickable, bool visible, float lightResponse) {
    Name = name;
    Position = MakeVec3(x, y, 0);
    Size = MakeVec3(w, h, 0);
    Clickable = clickable;
    Visible = visible;
    LightResponse = lightResponse;
    Init();
}
bool TSceneObject::HitTest(const Vec3&) { return false; }
void TSceneObject::SetState(uint8_t s) { State = s; }
void TSceneObject::Draw() {}
void TSceneObject::Update(float) {}
void TSceneObject::SetHitRect(float, float, float, float) {}
void TSceneObject::SetHintAnchor(float x, float y) { HintAnchor = MakeVec3(x, y, 0); }
// Any state but a leads to a: with a = 1 and b = 2, state 1 gives 2, while 2 or 3 gives 1.
void TSceneObject::ToggleState(uint8_t a, uint8_t b) { SetState(State == a ? b : a); }

TScene::~TScene() {
    // The scene owns its objects; delete accepts the null of an empty slot.
    for (TSceneObject*& o : Objects) delete o;
}
void TScene::LoadHints(const std::string&) {}
void TScene::Update(float) {}
void TScene::Draw() {}
void TScene::DrawHints() {}
void TScene::DrawTooltip(const Vec3&, const std::string&, float) {}
void TScene::Click() {}

#include "shell/StateJson.h"
void WriteSceneState(JsonWriter&) {}
