// Nodes and edges of the general section model.

#include "base/envlib/allocation.h"
#include "sectionlib/general/general_section.h"

// Creates, changes and frees the nodes and edges that groups are built from. An edge takes a
// reference on each of its two nodes and gives both back when it is freed, so nodes can be shared
// between edges.
GeneralNode* New_Section_Node(std::int32_t id, double y, double z) {
  auto* node = static_cast<GeneralNode*>(KVX_CALLOC(1, sizeof(GeneralNode)));
  if (node == nullptr) return nullptr;
  Obj_Init(&node->header, &kNodeObjectType, id, 0);
  // The frame coordinates start as those of an unshifted, unturned frame. Set_Node_Position leaves
  // them alone; Update_Node_Frame refills them once the frame changes or its bit is cleared.
  node->y = node->y_frame = y;
  node->z = node->z_frame = z;
  return node;
}

int Set_Node_Position(GeneralNode* node, double y, double z) {
  if (node == nullptr) return 0;
  node->y = y;
  node->z = z;
  return 1;
}

void Free_Section_Node(GeneralNode* node) { KVX_FREE(node); }

GeneralEdge* New_Section_Edge(std::int32_t id, GeneralNode* anf, GeneralNode* end, double stich) {
  if (anf == nullptr || end == nullptr) return nullptr;
  auto* edge = static_cast<GeneralEdge*>(KVX_CALLOC(1, sizeof(GeneralEdge)));
  if (edge == nullptr) return nullptr;
  Obj_Init(&edge->header, &kEdgeObjectType, id, 0);
  edge->anf = anf;
  edge->end = end;
  // One reference per end, even if both ends are the same node.
  Obj_Add_Ref(&anf->header);
  Obj_Add_Ref(&end->header);
  Set_Edge_Rise(edge, stich);
  return edge;
}

int Set_Edge_Rise(GeneralEdge* edge, double stich) {
  if (edge == nullptr) return 0;
  edge->stich = stich;
  // The type follows the rise, so change stich through this function to keep the two in step.
  edge->type = stich != 0.0 ? 1 : 0;
  return 1;
}

int Set_Edge_Start_Node(GeneralEdge* edge, GeneralNode* node) {
  if (edge == nullptr || node == nullptr) return 0;
  // Without this exit, the release below could give up the node's last reference before the new
  // one is taken.
  if (edge->anf == node) return 1;
  if (edge->anf != nullptr) Obj_Release(&edge->anf->header);
  edge->anf = node;
  Obj_Add_Ref(&node->header);
  return 1;
}

void Free_Section_Edge(GeneralEdge* edge) {
  if (edge == nullptr) return;
  if (edge->anf != nullptr) Obj_Release(&edge->anf->header);
  if (edge->end != nullptr) Obj_Release(&edge->end->header);
  KVX_FREE(edge);
}
