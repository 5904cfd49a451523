import { badRequest } from '../errors';
import { actorOf, type Routes } from '../http';
import { BodyReader } from '../validate';

const colourPattern = /^#[0-9a-fA-F]{6}$/;
const textFields = ['website', 'contactEmail', 'contactPhone', 'logo', 'ownerSignature'] as const;

export const businessRoutes: Routes = (app) => {
  app.get('/business/profile', async (request) => actorOf(request).business.profile);

  app.patch('/business/update-profile', async (request) => {
    // The branding is every signed-in user's to set, like the rest of the settings page.
    const { business } = actorOf(request);
    const body = BodyReader.of(request.body);
    const changes: Partial<typeof business.profile> = {};
    for (const field of textFields) {
      if (body.has(field))
        changes[field] = field === 'contactEmail' ? body.email(field) : body.text(field);
    }
    if (body.has('brandColors')) {
      const colours = body.fields.brandColors;
      if (
        !Array.isArray(colours) ||
        colours.length !== 3 ||
        !colours.every((colour) => typeof colour === 'string' && colourPattern.test(colour))
      ) {
        body.problem('brandColors must be a list of three colours like #1950A0');
      } else {
        changes.brandColors = colours as string[];
      }
    }
    body.done();
    if (Object.keys(changes).length === 0) throw badRequest('Nothing to update');
    Object.assign(business.profile, changes);
    return { message: 'Business profile updated', data: business.profile };
  });
};
