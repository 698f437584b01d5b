/*
 * Applies the hub's ambient light on waking and, on request, its music as well, while the levels'
 * sun is given the hub's colour but switched off. ShowMap swaps two child nodes, so one is on when
 * the other is off.
 */
#include "hub/HubScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"

REGISTER(HubScene)

void HubScene::OnWake() {
    Graphics::Current().ambient = ambienceColor;
}

void HubScene::SetHubAmbience() {
    Graphics::Current().ambient = ambienceColor;
    directionalLight->color = directionalColor;
    directionalLight->intensity = directionalIntense;
    directionalLight->node->SetActive(false);
    musicSource->clip = hubMusic;
    musicSource->loop = true;
    musicSource->Play();
}

void HubScene::ShowMap(bool shown) {
    At("[MAIN]").SetActive(!shown);
    At("[PRE_START]").SetActive(shown);
}
