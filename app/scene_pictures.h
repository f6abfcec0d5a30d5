#pragma once
// Tells the scene registry which pictures each screen reads (app/scene_pictures.cpp).
void registerScenePictures();
