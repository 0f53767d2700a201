/*
 * Registers the swinging obstacles and names the fields of each that scene data can set; the
 * motion itself comes from PhysicsSwing.
 */
#include "gameplay/track/water/water_swings.h"

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obstacle_Bola_Water);
RB_REGISTER_COMPONENT(Obstacle_Hammer_Water);
RB_REGISTER_COMPONENT(Obstacle_Curve_Water);
RB_REGISTER_COMPONENT(Obstacle_QiaoQiaoBan);
RB_REGISTER_COMPONENT(Obstacle_QiaoQiaoBan_Water);

void Obstacle_Bola_Water::Fields(rb::FieldVisitor& v) {
  v.Field("angle", angle);
  v.Field("Speed", Speed);
  v.Field("addSpeed", addSpeed);
  v.Field("left", left);
}

// `addSpeed` is not a field here: the constructor fixes it to `kRule.startBoost`.
void Obstacle_Hammer_Water::Fields(rb::FieldVisitor& v) {
  v.Field("isCircle", isCircle);
  v.Field("Speed", Speed);
  v.Field("left", left);
}

void TiltSwing::Fields(rb::FieldVisitor& v) {
  v.Field("Speed", Speed);
  v.Field("Latency", Latency);
  v.Field("left", left);
}

// Adds `angle` to the three shared fields.
void Obstacle_QiaoQiaoBan::Fields(rb::FieldVisitor& v) {
  TiltSwing::Fields(v);
  v.Field("angle", angle);
}
