// The collision vocabulary of each mode: tags and object names of track floors, pipes,
// walls, obstacles, deadly surfaces and the finish. The player ball itself carries the
// tag "Player".
#pragma once

struct CollisionName {
  // Name of the start-stop trigger node at each start gate.
  static constexpr const char* startStop = "StartStop";
  // Tags: track floor and pipe (both are ground), side walls, obstacles.
  static constexpr const char* path = "Collision_path";
  static constexpr const char* pipe = "Collision_pipe";
  static constexpr const char* wall = "Collision_wall";
  static constexpr const char* obstacle = "Collision_obstacle";
  // Name of the kill plane.
  static constexpr const char* dead = "DeadCollider";
  // Name of the finish floor: the next level's gate floor.
  static constexpr const char* winPoint = "GateFloor";
};

struct CollisionName_Tessel {
  static constexpr const char* path = "Collision_path";
  static constexpr const char* pipe = "Collision_pipe";
  static constexpr const char* obstacle = "Collision_obstacle";
  // Tags of deadly surfaces and of the finish.
  static constexpr const char* dead_Panel = "Collision_DeadPanel";
  static constexpr const char* winPoint = "Collision_Win";
};

struct CollisionName_Water {
  static constexpr const char* startStop = "StartStop";
  static constexpr const char* path = "Collision_path";
  static constexpr const char* pipe = "Collision_pipe";
  static constexpr const char* wall = "Collision_wall";
  static constexpr const char* obstacle = "Collision_obstacle";
  static constexpr const char* dead_Panel = "Collision_DeadPanel";
  static constexpr const char* dead_Obstacle = "Collision_DeadObstacle";
  static constexpr const char* winPoint = "Collision_Win";
};
