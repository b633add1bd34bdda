/*
 * Picks the volume button's sprite once, when the component starts.
 */
#include "screens/buttons/volume_manager.h"

#include "screens/buttons/button_actions.h"

void VolumeManager::Start() { ButtonActions::showVolumeSprite(gameObject()); }
