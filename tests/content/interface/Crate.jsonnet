// A model for the gallery to show as an icon.
{
  name: 'Crate',
  components: [{
    type: 'MeshRenderer',
    mesh: { type: 'Mesh', parts: [{ shape: 'Box', size: [1, 1, 1] }] },
    materials: [{ type: 'Material', color: '#ff8f2b' }],
  }],
}
