/*
 * Puts the scene and hero of an art pack into two pictures, replacing both at once so that none of
 * the previous pack remains.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Picture.h"
#include "tournament/art/TournamentAsset.h"

// Draws the pictures of an art pack.
class TournamentArtwork : public Component {
  Q_OBJECT
  TEMPLATED(TournamentArtwork)

 public:
  REF(Picture, scene)
  REF(Picture, hero)

  void Show(const TournamentPictures& pictures) {
    scene->source = pictures.scene;
    hero->source = pictures.hero;
  }
};
